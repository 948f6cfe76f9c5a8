// A real full disk for the tests of the files the program writes: a tmpfs of
// a few pages mounted on a fresh directory (or a read-only one), unmounted and
// removed at the end.
// Mounting needs the right to mount. Only root has it: for anybody else the
// test skips (refusalExpected()), the write seam of rtl::fault_injection
// covering the same path; as root, as the test command runs, a refused
// mount fails the test, since a skip there would hide the full disk.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace test_support {

class SmallTmpfs {
public:
    // `readOnly`: mounted read-only, so that every write in it fails with EROFS.
    explicit SmallTmpfs(std::size_t kibibytes, bool readOnly = false)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "halomark-tmpfs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        directory_ = pattern;
        const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0755";
        if (::mount("tmpfs", directory_.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0, options.c_str()) == 0)
            mounted_ = true;
        else
            refusal_ = std::strerror(errno);
    }

    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount(directory_.c_str());
        if (!directory_.empty())
            std::filesystem::remove_all(directory_);
    }

    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    // Whether the mount was refused to a user who may not mount.
    bool refusalExpected() const { return !mounted_ && ::geteuid() != 0; }
    const std::string& refusal() const { return refusal_; }
    // The mount point, ending in "/".
    std::string directory() const { return directory_ + "/"; }

private:
    std::string directory_;
    bool mounted_ = false;
    std::string refusal_;
};

}  // namespace test_support
