/*
 * Checks the plug-in's export table. It reads the module name recorded in the loaded image's
 * export directory, and for each export it looks up the alias, the declared name and the decorated
 * name, which must all resolve to one address. It then calls every export through the loaded API
 * with null pointers and zeros and checks that each answer falls in its allowed range. The lookups
 * run before the calls, so a missing name is reported even if a later call fails.
 */
#include <windows.h>

#include <cstdio>
#include <string>

#include "checks.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"

namespace {

// Walks the image as mapped in memory. e_lfanew gives the offset of the NT headers, and the export
// data directory gives the RVA of the export directory.
std::string ExportDirectoryName(HMODULE module) {
    auto* base = reinterpret_cast<const unsigned char*>(module);
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // A zero RVA means the module has no export directory, and the result is then the empty
    // string.
    if (entry.VirtualAddress == 0) {
        return std::string();
    }
    auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    // Name is an RVA to a null-terminated ASCII string. In a loaded image an RVA is an offset from
    // the module base.
    return reinterpret_cast<const char*>(base + exports->Name);
}

// Every export with every argument a null pointer or zero, as a careless host
// might call it: the plug-in must answer and not crash.
void CallWithNulls(const PluginApi& api) {
    // AddData0 may answer any non-negative value, so the comparison result, not the answer itself,
    // is checked against 1.
    CheckEqual(api.addData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0.0, 0.0,
                           nullptr, nullptr, nullptr, nullptr, nullptr) >= 0,
               1, "AddData0 with null texts answers");
    CheckEqual(api.removeData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
                              0, 0.0, 0.0, nullptr, nullptr, nullptr, nullptr, nullptr),
               1, "RemoveData0 with null texts answers 1");
    CheckEqual(api.resetStats(nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
                              0, 0.0, 0.0, nullptr, nullptr, nullptr),
               1, "ResetStats0 with null texts answers 1");
    int check =
        api.checkCall(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0.0, 0.0, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The answers CheckCall0 may give; any other value fails.
    Check(check == 0 || check == 1 || check == 2 || check == 4,
          "CheckCall0 with null texts answers 0, 1, 2 or 4");
    int valid = api.isValidExchg(nullptr, nullptr, nullptr, nullptr, 0, 0, 0);
    Check(valid == 0 || valid == 1, "IsValidExchg0 with null texts answers 0 or 1");
    CheckEqual(api.getExchgCount(nullptr, nullptr, nullptr), 1, "GetExchgCount0 with nulls is 1");
    CheckEqual(api.getSetName(-1), "", "GetSetName(-1) is empty");
    int out = 12345;
    const char* result = api.getResult(&out);
    Check(result != nullptr, "GetResult0 answers a text");
    // Cast so that the pointer-sized answer is compared through the integer overload of
    // CheckEqual.
    CheckEqual(static_cast<long long>(api.setVersion(nullptr)), 0, "setVersion(null) answers 0");
}

}  // namespace

// Looks every export up under each of its names and calls each with null texts.
void RunExportLookup(LoadedPlugin& plugin) {
    CheckEqual(ExportDirectoryName(plugin.Module()), "Stats.dll",
               "export directory names the module Stats.dll");

    for (int i = 0; i < kExportCount; ++i) {
        const ExportNames& names = kExportNames[i];
        FARPROC alias = plugin.Lookup(names.alias);
        FARPROC declared = plugin.Lookup(names.declared);
        FARPROC decorated = plugin.Lookup(names.decorated);
        // Prints one row per export with its three addresses, so a mismatch can be seen at once in
        // the output.
        std::printf("%-16s %p  %-20s %p  %s %p\n", names.alias, reinterpret_cast<void*>(alias),
                    names.declared, reinterpret_cast<void*>(declared), names.decorated,
                    reinterpret_cast<void*>(decorated));
        Check(alias != nullptr, std::string(names.alias) + " is exported");
        // The declared name and the decorated name must each be non-null and identical to the
        // alias's address.
        Check(declared != nullptr && declared == alias,
              std::string(names.declared) + " is the same function as " + names.alias);
        Check(decorated != nullptr && decorated == alias,
              std::string(names.decorated) + " is the same function as " + names.alias);
    }
    // Compares two addresses: two names for one function body.
    Check(plugin.Lookup("GetExchgCount0") == plugin.Lookup("GetNumberOfSets"),
          "GetExchgCount0 and GetNumberOfSets share one body");

    CallWithNulls(plugin.Api());
}
