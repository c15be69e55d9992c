/*
 * Converts the navigator document to and from its byte form and answers the topic queries that the
 * view and frame ask. Serialize writes schema 4. Deserialize accepts schema 3 or 4, builds the
 * items and values in locals and commits them only after every read has succeeded, so any failure
 * leaves a reset document. Open reads into a separate CNavDoc and moves it in only on success;
 * Open and Save then call SetPath, which derives the directory and help path from the new values.
 * The topic queries count indices from 0 and use -1 for none. Whether a topic shows depends on
 * ObserveTopicAccess and on the item's TopicType, which indexes Values.TopicTypes.
 */
#include "lmbpilot32/CNavDoc.h"

#include "lmbpilot32/NavArchive.h"
#include "lmbpilot32/NavFileMessages.h"
#include "platform/base/FileIO.h"
#include "platform/base/TextCompare.h"

#include <bit>
#include <cstring>
#include <filesystem>

using namespace nav_archive;

namespace {
// Schema written into each item's object tag; ReadObjectTag checks the same value when reading.
constexpr uint16_t kItemSchema = 1;
// Class name for the item tags, passed with a flag that is set only for the first item.
constexpr const char* kItemClass = "CNavItem";
} // namespace

void CNavDoc::Reset() {
    Items.clear();
    Values = CNavDocValues{};
}

// The write order here must match Deserialize field for field. The schema-4 tail (observe flags,
// type table, per-item type indices, tab page, caption, version) follows the MenuFlags and
// ToolBarFlags arrays, which is where a schema-3 file ends.
std::vector<uint8_t> CNavDoc::Serialize() const {
    ByteWriter w;
    const CNavDocValues& v = Values;
    w.WriteU16(kSchema);
    WriteCount(w, uint32_t(Items.size()));
    for (size_t i = 0; i < Items.size(); ++i) {
        const CNavItem& it = Items[i];
        WriteObjectTag(w, i == 0, kItemClass, kItemSchema);
        WriteString(w, it.Title);
        WriteString(w, it.TreeCaption);
        WriteString(w, it.ContextString);
        w.WriteI32(it.MapNumber);
        w.WriteU16(it.HeadingLevel);
        w.WriteU16(it.OutlineDepth);
        w.WriteI32(it.TopicNumber);
    }
    // The window rectangle in 1/1023 desktop units, four 16-bit values.
    for (int16_t c : {v.Left, v.Top, v.Right, v.Bottom}) w.WriteI16(c);
    WriteString(w, v.Title);
    w.WriteU32(v.TextColor);
    w.WriteU32(v.BackgroundColor);
    for (uint16_t f : {v.AlwaysOnTop, v.AutoSync, v.DialogMode, v.Reserved, v.MenuBar, v.StatusBar,
                       v.ToolBar, v.Bold, v.Italic})
        w.WriteU16(f);
    WriteString(w, v.FontName);
    // The float is stored as its raw 32-bit pattern, and Deserialize restores it with bit_cast.
    w.WriteU32(std::bit_cast<uint32_t>(v.FontSize));
    WriteString(w, v.HelpFileName);
    for (uint16_t f : {v.ShowWhenViewerStarts, v.ShowByButton, v.ParentTopicButton}) w.WriteU16(f);
    WriteString(w, v.NavigatorButtonCaption);
    WriteString(w, v.ParentButtonCaption);
    for (uint16_t f : v.MenuFlags) w.WriteU16(f);
    for (uint16_t f : v.ToolBarFlags) w.WriteU16(f);
    for (uint16_t f : {v.ObserveTopicAccess, v.ObserveLinkType, v.ObserveHelpWindow}) w.WriteU16(f);
    // The type table's count is 16-bit, unlike the 32-bit item count at the start.
    w.WriteU16(uint16_t(v.TopicTypes.size()));
    for (const TopicType& t : v.TopicTypes) {
        w.WriteU16(t.Access);
        w.WriteU16(t.LinkType);
        WriteString(w, t.Window);
    }
    // Each item's type index goes into this separate block, again preceded by the item count, so
    // the item records keep their schema-3 layout.
    w.WriteU16(uint16_t(Items.size()));
    for (const CNavItem& it : Items) w.WriteU16(it.TopicType);
    w.WriteU16(v.TabPage);
    WriteString(w, v.TabCaption);
    w.WriteU16(v.NavigatorVersion);
    return w.Take();
}

bool CNavDoc::Deserialize(std::span<const uint8_t> bytes, std::string* error) {
    Reset();
    ByteReader r(bytes);
    // Every failure returns through here, so the document ends reset and the error is set whenever
    // a pointer was given.
    const auto fail = [&](const char* message) {
        Reset();
        if (error) *error = message;
        return false;
    };
    // The navigator's messages are English: the causes as the framework's
    // archive exceptions name them.
    constexpr const char* kEnde = "endOfFile";
    constexpr const char* kSchemaFehler = "badSchema";
    const uint16_t schema = r.ReadU16();
    if (!r.Ok()) return fail(kEnde);
    // Any other schema, for example 5, fails as badSchema before anything else is read.
    if (schema != 3 && schema != 4) return fail(kSchemaFehler);
    uint32_t count = 0;
    if (!ReadCount(r, count)) return fail(kEnde);
    // Each item takes at least 2 + 3 + 12 bytes.
    if (!r.CanHold(count, 17)) return fail(kEnde);
    // The CanHold check above runs before this allocation: a count of 1,000,000 with 100 bytes
    // left fails without sizing the list.
    CNavList items(count);
    for (uint32_t i = 0; i < count; ++i) {
        switch (ReadObjectTag(r, i == 0, kItemClass, kItemSchema)) {
        case TagResult::BadSchema:
            return fail(kSchemaFehler);
        case TagResult::Broken:
            // A broken tag while the reader is still in range means the bytes were there but
            // wrong, which is a schema error; a reader past the end reports end of file.
            return fail(r.Ok() ? kSchemaFehler : kEnde);
        case TagResult::Ok:
            break;
        }
        CNavItem& it = items[i];
        ReadString(r, it.Title);
        ReadString(r, it.TreeCaption);
        ReadString(r, it.ContextString);
        it.MapNumber = r.ReadI32();
        it.HeadingLevel = r.ReadU16();
        it.OutlineDepth = r.ReadU16();
        it.TopicNumber = r.ReadI32();
        // The reader's state is tested once per item, after all seven fields are read.
        if (!r.Ok()) return fail(kEnde);
    }
    CNavDocValues v;
    v.Left = r.ReadI16();
    v.Top = r.ReadI16();
    v.Right = r.ReadI16();
    v.Bottom = r.ReadI16();
    ReadString(r, v.Title);
    v.TextColor = r.ReadU32();
    v.BackgroundColor = r.ReadU32();
    for (uint16_t* f : {&v.AlwaysOnTop, &v.AutoSync, &v.DialogMode, &v.Reserved, &v.MenuBar,
                        &v.StatusBar, &v.ToolBar, &v.Bold, &v.Italic})
        *f = r.ReadU16();
    ReadString(r, v.FontName);
    v.FontSize = std::bit_cast<float>(r.ReadU32());
    ReadString(r, v.HelpFileName);
    for (uint16_t* f : {&v.ShowWhenViewerStarts, &v.ShowByButton, &v.ParentTopicButton})
        *f = r.ReadU16();
    ReadString(r, v.NavigatorButtonCaption);
    ReadString(r, v.ParentButtonCaption);
    for (uint16_t& f : v.MenuFlags) f = r.ReadU16();
    for (uint16_t& f : v.ToolBarFlags) f = r.ReadU16();
    // A schema-3 file ends here, so its observe flags, topic types, tab values and version keep
    // the CNavDocValues defaults.
    if (!r.Ok()) return fail(kEnde);
    if (schema == 4) {
        for (uint16_t* f : {&v.ObserveTopicAccess, &v.ObserveLinkType, &v.ObserveHelpWindow})
            *f = r.ReadU16();
        const uint16_t types = r.ReadU16();
        if (!r.Ok() || !r.CanHold(types, 5)) return fail(kEnde);
        v.TopicTypes.assign(types, TopicType{});
        for (TopicType& t : v.TopicTypes) {
            t.Access = r.ReadU16();
            t.LinkType = r.ReadU16();
            ReadString(r, t.Window);
        }
        const uint16_t indices = r.ReadU16();
        if (!r.Ok() || !r.CanHold(indices, 2)) return fail(kEnde);
        // Indices beyond the item count are read and dropped; items beyond the index count keep
        // their default TopicType.
        for (uint16_t i = 0; i < indices; ++i) {
            const uint16_t type = r.ReadU16();
            if (i < items.size()) items[i].TopicType = type;
        }
        v.TabPage = r.ReadU16();
        ReadString(r, v.TabCaption);
        v.NavigatorVersion = r.ReadU16();
        if (!r.Ok()) return fail(kEnde);
        // An index past the table would be read outside it: the last type.
        if (v.TopicTypes.empty()) v.TopicTypes.push_back(TopicType{});
        // With three types, an index of 7 becomes 2. The push above keeps the table non-empty, so
        // size() - 1 cannot wrap.
        for (CNavItem& it : items)
            if (it.TopicType >= v.TopicTypes.size())
                it.TopicType = uint16_t(v.TopicTypes.size() - 1);
    }
    // The commit happens only here, after every read has succeeded.
    Items = std::move(items);
    Values = std::move(v);
    return true;
}

// For "C:\help\nav.ltp" the directory is "C:\help\"; a bare file name gives an empty directory.
// SetPath reads Values.HelpFileName, so Open calls it only after the read document has been moved
// in.
void CNavDoc::SetPath(const std::string& path) {
    path_ = path;
    const size_t slash = path.find_last_of("/\\");
    directory_ = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    helpPath_ = Values.HelpFileName.empty()
                    ? directory_
                    : ExistingPathNoCase(directory_ + Values.HelpFileName).string();
}

// The clamp reads the last type for an index past the table; it needs at least one type, which
// Deserialize guarantees.
const TopicType& CNavDoc::typeOf(int i) const {
    const auto& types = Values.TopicTypes;
    return types[std::min<size_t>(Items[size_t(i)].TopicType, types.size() - 1)];
}

// Heading levels 1, 2, 2 give index 2 the parent 0. The backward scan stops at the first smaller
// level; if that topic has the same context string, the result is -1.
int CNavDoc::Parent(int i) const {
    if (!IsValid(i)) return -1;
    const CNavItem& it = Items[size_t(i)];
    for (int p = i - 1; p >= 0; --p)
        if (Items[size_t(p)].HeadingLevel < it.HeadingLevel)
            return Items[size_t(p)].ContextString == it.ContextString ? -1 : p;
    return -1;
}

bool CNavDoc::IsShown(int i) const {
    // Access 1 hides a topic only while ObserveTopicAccess is set.
    return IsValid(i) && !(Values.ObserveTopicAccess && typeOf(i).Access == 1);
}

bool CNavDoc::IsTarget(int i) const {
    return IsShown(i) && !Items[size_t(i)].ContextString.empty();
}

// The subtopics are the unbroken run of following items with a greater heading level; the loop
// stops at the first one that is shown.
bool CNavDoc::HasShownSubtopics(int i) const {
    if (!IsValid(i)) return false;
    for (int j = i + 1; IsValid(j) && Items[size_t(j)].HeadingLevel > Items[size_t(i)].HeadingLevel;
         ++j)
        if (IsShown(j)) return true;
    return false;
}

// With duplicate topic numbers, the earliest item wins.
int CNavDoc::FindByTopicNumber(int32_t number) const {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i].TopicNumber == number) return int(i);
    return -1;
}

bool CNavDoc::IsVisible(int i, bool ignoreHelpFile) const {
    if (!IsValid(i)) return false;
    // Apart from the InHelp test, which ignoreHelpFile skips, this is the same rule as IsShown.
    if (!ignoreHelpFile && !Items[size_t(i)].InHelp) return false;
    return !(Values.ObserveTopicAccess && typeOf(i).Access == 1);
}

// Steps in the given direction past invisible items. The result is -1 at either end or when the
// start is invalid; NextVisible(-1, +1) is -1, which is why FirstVisible tests item 0 itself.
int CNavDoc::NextVisible(int i, int direction) const {
    for (;;) {
        if (!IsValid(i) || !IsValid(i + direction)) return -1;
        i += direction;
        if (IsVisible(i)) return i;
    }
}

int CNavDoc::FirstVisible() const {
    return IsVisible(0) ? 0 : NextVisible(0, +1);
}

bool CNavDoc::PrintRange(int i, int mode, int& from, int& to) const {
    if (!IsValid(i)) return false;
    switch (mode) {
    case 0:
        from = to = i;
        return true;
    case 1:
        // Heading levels 1, 2, 3, 2, 1 from index 0 give the range 0 to 3.
        from = to = i;
        while (IsValid(to + 1) &&
               Items[size_t(to + 1)].HeadingLevel > Items[size_t(i)].HeadingLevel)
            ++to;
        return true;
    case 2:
        // Mode 2 covers every item, but only when i is valid.
        from = 0;
        to = int(Items.size()) - 1;
        return true;
    default:
        return false;
    }
}

bool CNavDoc::Open(const std::string& path, std::string* error) {
    // The read is capped at 64 MiB.
    const FileContents bytes = ReadWholeFile(path, 64 * 1024 * 1024);
    CNavDoc read;
    std::string why;
    if (!bytes.ok) {
        if (error) *error = CantReadMessage(path, bytes);
        return false;
    }
    if (!read.Deserialize(bytes.bytes, &why)) {
        if (error) *error = CantReadMessage(path, why);
        return false;
    }
    *this = std::move(read);
    // Modified is cleared only on success; a failed Open leaves both the document and its Modified
    // flag untouched.
    SetPath(path);
    Modified = false;
    return true;
}

bool CNavDoc::Save(const std::string& path, std::string* error) {
    // On failure, the path and Modified keep their previous values.
    const FileResult written = WriteFileAtomically(path, Serialize());
    if (!written) {
        if (error) *error = CantWriteMessage(path, written);
        return false;
    }
    SetPath(path);
    Modified = false;
    return true;
}

std::string CNavDoc::Title() const {
    if (path_.empty()) return "Untitled";
    std::string title = std::filesystem::path(path_).filename().string();
    // The suffix test ignores case, so "Guide.LTP" gives "Guide"; a name that is exactly ".ltp" is
    // kept whole.
    if (title.size() > 4 && EqualNoCase(std::string_view(title).substr(title.size() - 4), ".ltp"))
        title.resize(title.size() - 4);
    return title;
}

std::string SaveAsName(const std::string& title) {
    // "Help#2" gives "Help.ltp"; a title without any of these characters is kept whole, because
    // substr takes npos as the rest.
    return title.substr(0, title.find_first_of("#%;/\\")) + ".ltp";
}
