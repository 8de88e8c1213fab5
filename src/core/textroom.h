#pragma once
// The bound of a drawing's text (kMostDrawingTextBytes) and the room left under it: the one
// place that the readers of every file and the commands that add or lengthen text ask, so
// that whatever a command was allowed to make, a save writes and the readers take back whole.
//
// The text a drawing holds is the text, font name and tag of every entity that a
// save writes: the slots 1 .. EntityCount - 1 that are on, selected or hidden (layer names
// among them, their records being entities), the mark of no text aside. Retired slots, the
// members of associate definitions (which are never saved with the drawing) and the header's
// settings (units, current font and style, which a save writes from the settings) do not
// count. The count is a walk of the table: sizes of the file form only, no text copied, so a
// full drawing of 32 MB of text is counted in a few milliseconds whatever its script; and it
// cannot drift from the table through Undo, Redo, the opens, New or Delete.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/entity.h"
#include "core/shared_texts.h"

namespace vantrel {

// The most text a drawing holds, in the bytes of the file form that a save writes (every
// text, font name and tag of every entity together): 32 MiB. A full drawing of 80,000
// entities with texts of 400 characters fits; a file holding more (texts of 65,535 characters
// by the thousand) would hold the window for seconds and take gigabytes. The commands that
// add or lengthen text refuse a step that would pass it, and the readers of drawing and DXF
// files cut or leave out what lies beyond it, and say so; both ask for the room left here.
constexpr std::size_t kMostDrawingTextBytes = std::size_t{32} << 20;

struct Vary;

// An amount of the drawing's text, in the one unit that every count of it uses: the bytes of
// the file form a save writes (core/cp1252.h), the text's stored length. A Cyrillic letter
// takes seven, a character beyond U+FFFF fourteen, a character of Windows-1252 one. Only
// StoredSize makes one from a text, so that a count of UTF-8 bytes or of characters cannot be
// taken for it; sums and differences of them stay in the unit. Bytes() gives the number for a
// message.
class StoredBytes {
public:
    constexpr StoredBytes() = default;
    constexpr std::size_t Bytes() const { return n_; }
    constexpr StoredBytes& operator+=(StoredBytes b) {
        n_ += b.n_;
        return *this;
    }
    friend constexpr StoredBytes operator+(StoredBytes a, StoredBytes b) { return a += b; }
    // a less b, down to none.
    friend constexpr StoredBytes operator-(StoredBytes a, StoredBytes b) {
        return StoredBytes(a.n_ > b.n_ ? a.n_ - b.n_ : 0);
    }
    // `count` times a.
    friend constexpr StoredBytes operator*(std::size_t count, StoredBytes a) { return StoredBytes(count * a.n_); }
    friend constexpr bool operator==(StoredBytes, StoredBytes) = default;
    friend constexpr auto operator<=>(StoredBytes a, StoredBytes b) { return a.n_ <=> b.n_; }

private:
    explicit constexpr StoredBytes(std::size_t n) : n_(n) {}
    friend StoredBytes StoredSize(std::string_view utf8);
    friend constexpr StoredBytes DrawingTextBound();
    std::size_t n_ = 0;
};

// The stored size of a text: the bytes of its file form.
StoredBytes StoredSize(std::string_view utf8);

// The bound of a drawing's text.
constexpr StoredBytes DrawingTextBound() { return StoredBytes(kMostDrawingTextBytes); }

// The stored size of a text, font name or tag of an entity: none for the mark of no name or
// no text ("??????", which a line or a layer-name record carries where it has none).
inline StoredBytes FieldStoredSize(const std::string& field) {
    return field == kNoNameText ? StoredBytes() : StoredSize(field);
}

// The stored size of one slot's text, font name and tag.
StoredBytes SlotStoredSize(const EntityTable& e, int slot);

// Whether an entity in state `st` is part of the drawing as a save writes it (on, selected or
// hidden).
constexpr bool HeldInDrawing(EntStateCode st) {
    return st == EntStateCode::On || st == EntStateCode::Sel || st == EntStateCode::Off;
}
// Whether the entity in `slot` is.
bool HeldInDrawing(const EntityTable& e, int slot);

// The text the drawing holds (see above).
StoredBytes HeldText(const Vary& v);

// What the drawing's text may still take under the bound (none when it holds that much or
// more).
StoredBytes TextRoomLeft(const Vary& v);

// The room of a drawing that holds no text yet (a reader that makes a new drawing).
constexpr StoredBytes TextRoomOfNewDrawing() { return DrawingTextBound(); }

// The room left under the bound by `held`: the drawing's, or a library's that has a bound of
// the same size (the names of the hatch patterns).
constexpr StoredBytes TextRoomLeftBy(StoredBytes held) { return DrawingTextBound() - held; }

// Takes `size` from a reader's room, down to none.
inline void TakeTextRoom(StoredBytes& left, StoredBytes size) { left = left - size; }

// Whether the drawing, holding `held`, is within the bound.
constexpr bool WithinTextBound(StoredBytes held) { return held <= DrawingTextBound(); }

// The bound as the messages give it: "32 MB".
std::string TextBoundFigure();

// The message of a step refused because the drawing could not hold its text.
std::string TextFullMessage();

// The texts a drawing, associate or hatch file reader keeps stay within the bound of a drawing's text,
// counted as every count of it is, in the stored size of what is kept. A text is kept whole
// while it fits in the room left; the first that does not keeps the longest head of whole
// characters that fits, but never fewer than its first kShortTextChars characters, and so does
// every long text after it: the font names and tags the program writes, hatch run markers,
// text styles and units are that short, and a record needs them to keep its meaning. A text
// of at most kShortTextChars characters is thus always whole, and a drawing read holds at most
// the bound and 64 characters a text besides.
constexpr std::size_t kShortTextChars = 64;
// The most bytes of file form that the first kShortTextChars characters can take: a character
// beyond U+FFFF is stored as the escapes of its UTF-16 pair, fourteen bytes.
constexpr std::size_t kShortTextFormBytes = kShortTextChars * 14;

// The bytes of a stored text of `n` bytes that a reader looks at with `room` left: all of them
// while there is room, else as many as its first kShortTextChars characters can take.
std::size_t StoredTextBytesLooked(std::size_t n, StoredBytes room);

// What the reading of one stored text kept of it.
struct KeptText {
    bool cut = false;       // the text was cut at the room
    bool tooLong = false;   // else: it was cut to what a stored text holds (see Cp1252ToUtf8)
    std::size_t chars = 0;  // the characters it was cut to
};

// The texts a reader cut to what a stored text holds (KeptText::tooLong): how many, and the
// fewest and the most characters they kept.
struct LongTextCuts {
    std::size_t texts = 0, fewest = 0, most = 0;
    void Add(const KeptText& kept) {
        if (!kept.tooLong) return;
        fewest = texts == 0 ? kept.chars : std::min(fewest, kept.chars);
        most = std::max(most, kept.chars);
        ++texts;
    }
    void Add(const LongTextCuts& more) {
        if (more.texts == 0) return;
        fewest = texts == 0 ? more.fewest : std::min(fewest, more.fewest);
        most = std::max(most, more.most);
        texts += more.texts;
    }
};

// Turns a stored text of `n` bytes at `p` into what the drawing keeps of it within `room` (as
// said above), held `copies` times (a member of an associate that keeps its text as its tag as
// well holds it twice), and takes the stored size of what it keeps, that many times, from
// `room`. Only the first StoredTextBytesLooked(n, room) bytes are looked at. A text whose own
// form would pass what a stored text holds is cut to that first (see Cp1252ToUtf8). The stored size is
// that of the text read, so that a file whose bytes are not the form the program writes (a
// byte the code page leaves undefined, an escape in lower case) cannot take a drawing past the
// bound.
KeptText KeepStoredText(const std::uint8_t* p, std::size_t n, StoredBytes& room, std::string& utf8,
                        std::size_t copies = 1);


}  // namespace vantrel
