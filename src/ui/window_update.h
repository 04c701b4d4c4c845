#pragma once
// The window update: the Setup window runs it for every update request. It
// keeps the statistics and DXCC windows in line with their options, asks the
// host what is being typed and where it is tuned, and refreshes both windows.

// The Setup window's two window options, which a run may switch off, and how
// to show them in its boxes.
struct ToolWindowOptions {
    int& statsWindow;
    int& dxccWindow;
    void (*showOptions)(void* setup);
    void* setup;
};

// One run. Every run, also one ended by a failing host call, lets the call
// check post the next request.
void RunWindowUpdate(ToolWindowOptions options);
