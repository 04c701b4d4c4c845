/*
 * Draws a throttled text progress bar on standard error, enabled once at construction from whether
 * standard error is a terminal. Show redraws the same line with a carriage return, and Finish
 * blanks it so later output starts on a clean line.
 */
#include "progress_bar.h"

#include <cstdio>

#if defined(_WIN32)
#include <io.h>
bool StandardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
#else
#include <unistd.h>
bool StandardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
#endif

ProgressBar::ProgressBar(std::string unit, std::size_t total)
    : m_unit(std::move(unit)),
      m_total(total),
      m_enabled(StandardErrorIsTerminal()),
      m_start(std::chrono::steady_clock::now()) {}

double ProgressBar::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

void ProgressBar::Show(std::size_t done, std::size_t qsos) {
    if (!m_enabled)
        return;
    const auto now = std::chrono::steady_clock::now();
    // Redraws at most every 100 ms, but the first draw and any draw with done reaching the total
    // always go through, so the final count is shown.
    if (m_drawn && done < m_total && now - m_lastDrawn < std::chrono::milliseconds(100))
        return;
    m_lastDrawn = now;
    m_drawn = true;
    const int width = 30;
    // Integer share of the width, e.g. 5 of 20 done gives 30*5/20 = 7 '#'; a zero total shows a
    // full bar rather than dividing by zero.
    const int filled = m_total == 0 ? width : static_cast<int>(width * done / m_total);
    const double seconds = Seconds();
    const double rate = seconds > 0 ? qsos / seconds : 0.0;
    // Logs of a contest: the QSOs scored so far as well.
    const std::string scored = m_unit == "QSOs" ? "" : ", " + std::to_string(qsos) + " QSOs";
    std::fprintf(stderr, "\r[%-*s] %zu/%zu %s%s  %.0f QSOs/s ", width,
                 std::string(static_cast<std::size_t>(filled), '#').c_str(), done, m_total,
                 m_unit.c_str(), scored.c_str(), rate);
    std::fflush(stderr);
}

void ProgressBar::Finish() {
    if (m_enabled && m_drawn) {
        // Overwrites 79 columns with spaces, then returns to the line start.
        std::fprintf(stderr, "\r%*s\r", 79, "");
        std::fflush(stderr);
    }
    m_drawn = false;
}
