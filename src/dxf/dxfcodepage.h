#pragma once
// The code page a DXF file's texts and names are written in. A file before Release 2007
// names it in the header variable $DWGCODEPAGE ("ANSI_1251", "ANSI_932", "DOS850"); a file
// of Release 2007 ("AC1021") or later is written in UTF-8, whatever it names. The bytes of a
// value are read in that code page through the system's converter (iconv); the Windows-1252
// of the program's own files ("ANSI_1252") is read as the program's other files read it, so
// that every text Save DXF writes comes back as it was. A file that names no code page is
// read as before: a value that is sound UTF-8 as UTF-8, any other as Windows-1252. A code
// page the converter does not know is read as Windows-1252, and the open says so. A file
// names its release and its code page once: the first of each decides for the whole file,
// and any later one is passed over.
//
// What comes out is UTF-8 with no control character (each one a blank); a byte that is no
// character of the code page (in a file of Release 2007 or later, a byte that is not UTF-8),
// and a lead byte of a double-byte code page that ends a value, are U+FFFD. A value the
// reader held only the start of (`cut`) loses instead the character its last bytes begin.
// The "\U+XXXX" escapes of a value are read after it is decoded (a trail byte of a
// double-byte code page may be a backslash).
#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

class DxfCodePage {
public:
    DxfCodePage() = default;
    ~DxfCodePage();
    DxfCodePage(const DxfCodePage&) = delete;
    DxfCodePage& operator=(const DxfCodePage&) = delete;

    // A new file: no release and no code page named. A converter opened for a file before is
    // kept for the next file that names the same code page.
    void Reset();
    // The file's release ($ACADVER, "AC1009") and the code page it names ($DWGCODEPAGE): the
    // first of each in the file; a later one changes nothing.
    void Release(std::string_view acadver);
    void Named(std::string_view codePage);

    // The bytes of a value as UTF-8, control characters as blanks; its escapes not read.
    // `cut`: the value is the start of a longer one, cut where its bytes ran out.
    std::string Text(std::string_view raw, bool cut = false);
    // A name (of a layer, a block, a style): Text with its escapes read. `replaced` is set
    // when a character of the file became another one (a control character a blank, a byte of
    // no character or a lone half of a UTF-16 pair U+FFFD), so that two names that differ in
    // the file only there read the same.
    std::string Name(std::string_view raw, bool& replaced, bool cut = false);
    std::string Name(std::string_view raw) {
        bool replaced = false;
        return Name(raw, replaced);
    }

    // The code page the file named that the converter does not know (empty when there is
    // none): its values are read as Windows-1252. Printable ASCII only, at most 64 characters.
    const std::string& Unknown() const { return unknown_; }

private:
    // Plain: sound UTF-8 as UTF-8, else Windows-1252 (no code page named); Utf8: UTF-8, a
    // byte that is not UTF-8 U+FFFD (Release 2007 and later).
    enum class Reading { Plain, Utf8, Windows1252, Converted };
    void Choose();
    bool Open(const std::string& iconvName);
    void Close();
    // raw (holding a byte of 0x80 or more) through the converter into out; true when a byte
    // was no character of the code page. A character cut short at the end is U+FFFD (and
    // counts as such a byte), or left out when the value was `cut`.
    bool Convert(std::string_view raw, std::string& out, bool cut);

    std::string release_, named_, unknown_;
    bool releaseSeen_ = false, namedSeen_ = false;
    Reading reading_ = Reading::Plain;
    void* cd_ = nullptr;      // the iconv converter, (iconv_t)-1 never held
    std::string cdName_;      // the code page it converts from
};

}  // namespace vantrel
