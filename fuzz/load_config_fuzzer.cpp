// LoadConfig on arbitrary files of 0 to 400 bytes: the record or the
// input/output error (only "Read beyond end of file", for a short file), and
// every string read back within its field's capacity.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_directory.h"
#include "rtl/errors.h"
#include "settings/settings_file.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 400)
        return -1;
    const std::string& directory = fuzz::scratchDirectory();
    std::FILE* file = std::fopen((directory + ConfigFileName).c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    TConfigRecord record;
    try {
        LoadConfig(record, directory);
        if (size < sizeof(TConfigRecord))
            std::abort();  // a short file must not read as a whole record
    } catch (const rtl::InOutError& error) {
        if (error.code() != rtl::io_code::ReadBeyondEnd || size >= sizeof(TConfigRecord))
            std::abort();
    }
    if (settings::readShortString(record.ExeDir).size() > 128 || settings::readShortString(record.TrackfileDir).size() > 128 ||
        settings::readShortString(record.TrackFileName).size() > 64)
        std::abort();
    return 0;
}
