#include "settings/settings_file.h"

#include <string_view>

#include "rtl/errors.h"
#include "rtl/file_io.h"

namespace {

// The path uses the whole directory even where ExeDir had to cut it, so that
// a program installed deep in the file system still finds its settings.
std::string configPath(TConfigRecord& record, const std::string& exeDirectory)
{
    settings::storeShortString(record.ExeDir, exeDirectory);
    return exeDirectory + ConfigFileName;
}

}  // namespace

void LoadConfig(TConfigRecord& record, const std::string& exeDirectory)
{
    const std::string path = configPath(record, exeDirectory);
    // Read straight into the record: a short file leaves the bytes it had at
    // the start of the record before the error is raised.
    if (rtl::readExistingFile(path, &record, sizeof record) < sizeof record)
        throw rtl::InOutError(rtl::io_code::ReadBeyondEnd, path);
}

void LoadConfig(TConfigRecord& record) { LoadConfig(record, rtl::executableDirectory()); }

void SaveConfig(TConfigRecord& record, const std::string& exeDirectory)
{
    rtl::ReplacingFile file(configPath(record, exeDirectory));
    file.write(std::string_view(reinterpret_cast<const char*>(&record), sizeof record));
    file.commit();
}

void SaveConfig(TConfigRecord& record) { SaveConfig(record, rtl::executableDirectory()); }
