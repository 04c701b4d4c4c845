/*
 * Gives one run a fresh, uniquely named folder under the system temporary folder, makes it the
 * current directory while the object lives, and on destruction goes back and deletes it. The free
 * functions read and write whole files and seed the folder with the two INI files the plug-in
 * reads.
 */
#include "work_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

WorkFolder::WorkFolder() {
    std::error_code error;
    // Left empty if the current directory cannot be read, in which case the destructor does not
    // change directory.
    m_previous = fs::current_path(error).string();
    const fs::path base = fs::temp_directory_path(error);
    if (error) {
        m_problem = "no temporary folder: " + error.message();
        return;
    }
    std::random_device seed;
    std::mt19937_64 random(seed() ^
                           static_cast<unsigned long long>(
                               std::chrono::steady_clock::now().time_since_epoch().count()));
    // create_directory reports false for a name that already exists, so a clash just draws another
    // name, up to 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("rescore-" + std::to_string(random() % 1000000000ULL));
        if (fs::create_directory(candidate, error)) {
            m_path = candidate.string();
            break;
        }
    }
    if (m_path.empty()) {
        m_problem = "cannot create a working folder in " + base.string();
        return;
    }
    // If entering fails, m_path stays set, so the destructor still removes the folder.
    fs::current_path(m_path, error);
    if (error)
        m_problem = "cannot enter the working folder " + m_path + ": " + error.message();
}

WorkFolder::~WorkFolder() {
    std::error_code error;
    // Leaves the folder first, so it is no longer the current directory when remove_all deletes it
    // and its contents.
    if (!m_previous.empty())
        fs::current_path(m_previous, error);
    if (!m_path.empty())
        fs::remove_all(m_path, error);
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    // text is replaced even when the read fails partway; only a stream-level failure makes the
    // result false.
    text = content.str();
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

bool PrepareHostFiles(const std::string& folder, const std::string& hostVersion, bool clubMember) {
    std::error_code error;
    fs::create_directories(fs::path(folder) / "Plugins", error);
    if (error)
        return false;
    const std::string settings =
        std::string("[Settings]\r\nsetup_KVZ=") + (clubMember ? "1" : "0") + "\r\nStart=1\r\n";
    // Zolt2.ini uses bare "\n" line ends while the plug-in's INI uses "\r\n"; the second file is
    // not written if the first fails.
    return WriteWholeFile((fs::path(folder) / "Zolt2.ini").string(),
                          "[Zolt]\nZolt=" + hostVersion + "\n") &&
           WriteWholeFile((fs::path(folder) / "Plugins" / "KVZ-DIGI.ini").string(), settings);
}
