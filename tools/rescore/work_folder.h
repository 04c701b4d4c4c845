#pragma once
// A private, temporary working folder for one run of the plug-in: its own
// settings file and host INI file, so the operator's real settings are never
// read or touched, and the plug-in's files land where we can collect them.

#include <string>

class WorkFolder {
public:
    // Creates the folder under the system's temporary folder and makes it the
    // current directory; the previous one comes back on destruction, when the
    // folder is removed.
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Path() const { return m_path; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_path;
    std::string m_previous;
    std::string m_problem;
};

// Writes the files a host would leave for the plug-in in `folder`:
// "Zolt2.ini" holding the host version and "Plugins/KVZ-DIGI.ini" with the
// operator's club membership and "Start" set, so that the reset starts no UI
// thread (it finds "1", writes "0" and starts nothing).
bool PrepareHostFiles(const std::string& folder, const std::string& hostVersion, bool clubMember);

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& text);
bool WriteWholeFile(const std::string& path, const std::string& text);
