/*
 * Loads and checks the text table, and answers lookups in it. ReadTable runs each row through
 * ReadElement and refuses a second row with the same key. GetText scans the entries and picks the
 * language at that moment; a key it can't find gives an empty text and a warning.
 */
#include "core/LocalizationBase.h"

#include <cctype>
#include <unordered_map>

#include "core/LocalizationManager.h"
#include "engine/core/Log.h"

namespace game {
namespace {
// Ties a field of the file to the language its fault names and to the LocElement member that
// receives it, so that one loop reads and checks both texts.
struct TextField {
    const char* field;
    const char* language;
    std::string LocElement::*member;
};
constexpr TextField TextFields[] = {
    {"rusText", "Russian", &LocElement::rusText},
    {"engText", "English", &LocElement::engText},
};

// A word for the translator beside the texts; no code reads it.
constexpr const char* NoteField = "note";

bool IsSpace(char c) {
    // isspace is undefined for negative values other than EOF, and the bytes of Cyrillic text in
    // UTF-8 are negative where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsBlank(const std::string& text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    // An empty text gets here too, so it counts as blank.
    return true;
}
// A key is compared exactly, so "FREE " would never be found by code asking for "FREE".
bool HasOuterBlank(const std::string& key) {
    // front and back need a non-empty key, so the IsBlank check has to come before this one.
    return IsSpace(key.front()) || IsSpace(key.back());
}

LocElement ReadElement(const engine::DataEntry& item) {
    item.RefuseUnknownFields({"key", "rusText", "engText", NoteField});
    LocElement element;
    element.key = item.String("key");
    if (IsBlank(element.key)) item.Fail("empty key");
    if (HasOuterBlank(element.key)) item.Fail("key '" + element.key + "' starts or ends with a blank");
    // Made only after the key has passed its checks, so the faults of the texts can be raised on
    // an entry named by it.
    const engine::DataEntry named = item.Named(element.key);
    for (const TextField& text : TextFields) {
        element.*text.member = named.String(text.field);
        if (IsBlank(element.*text.member)) named.Fail(std::string("empty ") + text.language + " text");
    }
    return element;
}
}  // namespace

std::string LocalizationBase::GetText(const std::string& key) {
    LocalizationBase* self = Instance();
    if (const LocElement* element = self->FindEntry(key))
        return LocalizationManager::IsRussian() ? element->rusText : element->engText;
    self->ReportMissing(key);
    return {};
}

const LocElement* LocalizationBase::Find(const std::string& key) {
    return Instance()->FindEntry(key);
}

const LocElement* LocalizationBase::FindEntry(const std::string& key) const {
    for (const LocElement& element : entries)
        if (element.key == key) return &element;
    return nullptr;
}

void LocalizationBase::ReportMissing(const std::string& key) {
    // insert yields true only the first time, and the key then stays in the set as long as this
    // object lives.
    if (reportedMissing.insert(key).second) engine::Log::Warning("No text for the key '" + key + "'");
}

std::vector<LocElement> LocalizationBase::LoadTable(const std::string& dataFolder) {
    return ReadTable(engine::DataFile::Load(dataFolder, TableFileName));
}

std::vector<LocElement> LocalizationBase::ReadTable(const engine::DataFile& file) {
    std::vector<LocElement> table;
    std::unordered_map<std::string, std::string> firstPlace;
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"entries"});
    for (const engine::DataEntry& item : root.Items("entries")) {
        LocElement element = ReadElement(item);
        // emplace leaves an existing entry alone, so on a repeat first still holds the place of
        // the earlier row, which the fault quotes. The map keeps its own copy of the key, so the
        // element can be moved into the table afterwards.
        auto [first, isNew] = firstPlace.emplace(element.key, item.Path());
        if (!isNew) item.Named(element.key).Fail("key given twice (first at " + first->second + ")");
        table.push_back(std::move(element));
    }
    return table;
}

}  // namespace game
