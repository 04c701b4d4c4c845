#pragma once
// The plug-in's exports, looked up in the loaded module as the host looks
// them up: Stats.dll from this program's folder on Windows, libStats.so on
// Linux. One table of function pointers serves both builds.

#include <string>

#include "boundary/plugin_exports.h"
#include "support/plugin_api.h"

class PluginLibrary {
public:
    // Loads the module at `path`; an empty path takes the default place.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Empty when loaded with every export found; otherwise what went wrong.
    const std::string& Problem() const { return m_problem; }
    const PluginApi& Api() const { return m_api; }
    const std::string& Path() const { return m_path; }

private:
    void* Lookup(const char* name);

    std::string m_path;
    void* m_module = nullptr;
    PluginApi m_api;
    std::string m_problem;
};

// Where the module is looked for when no path is given.
std::string DefaultPluginPath();
