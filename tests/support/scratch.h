#pragma once
// A scratch folder of one's own for a test or a benchmark: made fresh under the system's
// temporary folder (TMPDIR, else /tmp) by mkdtemp, which creates it and fails rather than
// take a folder that is already there, so that two runs of the suite on one machine, or two
// tests of one run side by side, never share or delete each other's files. It goes, with
// whatever was put in it, when the object goes: at the end of a test that failed half-way
// too. Nothing else removes it, and it removes nothing but itself.
//
//   ScratchFolder scratch("dxfimport");
//   const std::string path = scratch.In("big.dxf");
//
// Header only, so that every test program and the benchmarks can use it whatever they link.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace vantrel::test {

class ScratchFolder {
public:
    // `label` goes into the folder's name, to tell whose it is when one is seen; characters
    // that a name should not hold become '_'.
    explicit ScratchFolder(std::string_view label = "test") {
        std::string name = "vantrel-";
        for (char c : label)
            name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
                        ? c
                        : '_';
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // The path of `name` in the folder, as the program's file dialogs give one.
    std::string In(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// One scratch folder for the whole process, made when first asked for and removed when the
// process ends: for the benchmarks, which have no test to scope a folder to.
inline const ScratchFolder& ProcessScratch() {
    static const ScratchFolder folder("bench");
    return folder;
}

}  // namespace vantrel::test
