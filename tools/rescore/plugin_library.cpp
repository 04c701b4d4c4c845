/*
 * Loads the scoring plug-in module and binds its exported functions into m_api. The constructor
 * opens the module (LoadLibraryA on Windows, dlopen elsewhere) and resolves a fixed list of export
 * names. The first failure is kept as the problem, which callers check before using Api(). The
 * module stays loaded until the destructor closes it. The platform calls are hidden behind the
 * same four helpers, so the class code is shared.
 */
#include "plugin_library.h"

namespace {
// Converts the untyped address to the slot's function pointer type, deduced from the slot. A
// missing export leaves a null pointer.
template <typename Fn>
void Resolve(void* address, Fn*& slot) {
    slot = reinterpret_cast<Fn*>(address);
}
}  // namespace

#if defined(_WIN32)
#include <windows.h>

// The folder of the running program plus the module name. With no slash in the path, the bare name
// is left for the system's search order.
std::string DefaultPluginPath() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    const std::size_t slash = folder.find_last_of("\\/");
    return (slash == std::string::npos ? std::string() : folder.substr(0, slash + 1)) + "Stats.dll";
}

namespace {
void* OpenModule(const std::string& path) {
    return reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
}
void* Symbol(void* module, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}
void CloseModule(void* module) {
    FreeLibrary(static_cast<HMODULE>(module));
}
std::string LoadError() {
    return "Windows error " + std::to_string(GetLastError());
}
}  // namespace
#else
#include <dlfcn.h>
#include <unistd.h>

// The program's folder comes from /proc/self/exe. If readlink fails or gives no slash,
// "./libStats.so" is used, relative to the working folder.
std::string DefaultPluginPath() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string folder(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::size_t slash = folder.find_last_of('/');
    return (slash == std::string::npos ? std::string("./") : folder.substr(0, slash + 1)) +
           "libStats.so";
}

namespace {
void* OpenModule(const std::string& path) {
    // RTLD_NOW resolves all of the module's symbols at load time, so missing dependencies fail
    // here rather than in the middle of scoring. RTLD_LOCAL keeps its symbols out of later lookups
    // by other modules.
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void* Symbol(void* module, const char* name) {
    return dlsym(module, name);
}
void CloseModule(void* module) {
    dlclose(module);
}
std::string LoadError() {
    // Reads the loader's last error text, with a fallback when there is none.
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}
}  // namespace
#endif

// An empty path means the default module beside this program.
PluginLibrary::PluginLibrary(const std::string& path)
    : m_path(path.empty() ? DefaultPluginPath() : path) {
    m_module = OpenModule(m_path);
    if (m_module == nullptr) {
        m_problem = "cannot load the plug-in " + m_path + ": " + LoadError();
        return;
    }
    // Every name is looked up even after one is missing, but only the first missing name becomes
    // the problem.
    Resolve(Lookup("AddData0"), m_api.addData);
    Resolve(Lookup("RemoveData0"), m_api.removeData);
    Resolve(Lookup("ResetStats0"), m_api.resetStats);
    Resolve(Lookup("CheckCall0"), m_api.checkCall);
    Resolve(Lookup("IsValidExchg0"), m_api.isValidExchg);
    Resolve(Lookup("GetExchgCount0"), m_api.getExchgCount);
    Resolve(Lookup("GetNumberOfSets"), m_api.getNumberOfSets);
    Resolve(Lookup("GetSetName"), m_api.getSetName);
    Resolve(Lookup("GetResult0"), m_api.getResult);
    Resolve(Lookup("SetupSet0"), m_api.setupSet);
    Resolve(Lookup("setVersion"), m_api.setVersion);
}

// Only a module that was opened is closed.
PluginLibrary::~PluginLibrary() {
    if (m_module != nullptr)
        CloseModule(m_module);
}

// Records a problem only when none exists yet, so a load failure or an earlier missing export
// keeps its message.
void* PluginLibrary::Lookup(const char* name) {
    void* address = Symbol(m_module, name);
    if (address == nullptr && m_problem.empty())
        m_problem = m_path + " has no export " + name;
    return address;
}
