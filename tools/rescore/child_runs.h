#pragma once
// Runs this program again with other arguments, several at once: each log of
// a contest gets a fresh process and so a fresh load of the plug-in.

#include <functional>
#include <string>
#include <vector>

// Runs one child per argument list (arguments after the program name), at
// most `parallel` at a time, and calls `done` with the list's index and the
// child's exit status (-1 when it could not be started or did not exit
// normally) as each one ends.
void RunChildren(const std::vector<std::vector<std::string>>& argumentLists, int parallel,
                 const std::function<void(std::size_t index, int status)>& done);

// The path of this program.
std::string OwnExecutable();
