// Whole-file writes shared by the reports and the Linux build's settings file:
// through a temporary file beside the target where one can be made, in place
// where the caller decides it must.

#include <cstdio>
#include <fstream>

#include "platform/platform.h"

namespace platform {

TemporaryWrite WriteThroughTemporary(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    TemporaryWrite result = TemporaryWrite::kDone;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return TemporaryWrite::kNoTemporary;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out.fail())
            result = TemporaryWrite::kIncomplete;
    }
    if (result == TemporaryWrite::kDone && !ReplaceFileAtomically(temporary, path))
        result = TemporaryWrite::kNotReplaced;
    if (result != TemporaryWrite::kDone)
        std::remove(temporary.c_str());
    return result;
}

bool WriteInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

}  // namespace platform
