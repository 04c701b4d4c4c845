#pragma once
// A one-line progress bar on standard error, drawn only when standard error is
// a terminal and at most ten times a second.

#include <chrono>
#include <cstddef>
#include <string>

class ProgressBar {
public:
    ProgressBar(std::string unit, std::size_t total);
    // `done` units of `total`; `qsos` QSOs scored so far, for the rate.
    void Show(std::size_t done, std::size_t qsos);
    // Clears the bar.
    void Finish();
    double Seconds() const;

private:
    std::string m_unit;
    std::size_t m_total;
    bool m_enabled;
    bool m_drawn = false;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastDrawn;
};

bool StandardErrorIsTerminal();
