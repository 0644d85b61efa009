/*
 * Reads JSON data files and gives checked access to their fields, so that a designer's mistake is
 * reported with file, entry and fault. Load reads the text and Parse turns it into a tree while a
 * finder watches the parser's events for repeated names. DataEntry then walks the tree, extending
 * a JSON pointer path at each step, and its getters throw a DataError through Fail when a field is
 * missing or of the wrong type.
 */
#include "engine/storage/DataFile.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace engine {
namespace {
using JsonValue = nlohmann::json;

// An empty entry stands for the file as a whole. Otherwise the text reads like "data/a.json: entry
// '/list/2': missing field 'x'".
std::string Message(const std::string& file, const std::string& entry, const std::string& fault) {
    return entry.empty() ? file + ": " + fault : file + ": entry '" + entry + "': " + fault;
}

// A key as one step of a JSON pointer.
std::string PointerStep(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// The data folder's own name in front of the file's, whatever the folder's full path.
std::string DisplayName(const std::string& folder, const std::string& fileName) {
    std::filesystem::path path = (std::filesystem::path(folder) / fileName).lexically_normal();
    std::filesystem::path parent = path.parent_path().filename();
    return parent.empty() || parent == "." ? path.filename().string() : (parent / path.filename()).string();
}

// The parser keeps only the last of two equal names in an object; this walk notices the first
// repeat and where it stands, so that a designer's copied line cannot silently win.
class DuplicateFieldFinder {
public:
    // Keeps one level for each object or list still open. In {"a":[{"x":1,"x":2}]} the second "x"
    // is met at the third level, and the levels above it give the path "/a/0".
    bool OnEvent(JsonValue::parse_event_t event, const JsonValue& parsed) {
        using Event = JsonValue::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // Counted before the new level is pushed, because the container is itself an
                // element of the list around it. The index starts at -1, so the first element
                // makes it 0.
                CountElement();
                stack.push_back({event == Event::array_start, -1, "", {}});
                break;
            case Event::key:
                NoteKey(parsed.get<std::string>());
                break;
            case Event::value:
                CountElement();
                break;
            case Event::object_end:
            case Event::array_end:
                stack.pop_back();
                break;
        }
        // True tells the parser to keep the value; the finder only watches.
        return true;
    }

    bool Found() const { return !duplicateField.empty(); }
    const std::string& Field() const { return duplicateField; }
    const std::string& Path() const { return duplicatePath; }

private:
    struct Level {
        bool isList;
        int index;
        std::string key;
        std::set<std::string> keys;
    };

    void CountElement() {
        if (!stack.empty() && stack.back().isList) ++stack.back().index;
    }

    void NoteKey(const std::string& key) {
        Level& top = stack.back();
        top.key = key;
        // Only the first repeat is recorded; later ones leave field and path alone.
        if (top.keys.insert(key).second || Found()) return;
        duplicateField = key;
        // Stops short of the innermost level, so the path names the object that holds the repeated
        // field and not the field.
        for (size_t i = 0; i + 1 < stack.size(); ++i)
            duplicatePath +=
                "/" + (stack[i].isList ? std::to_string(stack[i].index) : PointerStep(stack[i].key));
    }

    std::vector<Level> stack;
    std::string duplicateField;
    std::string duplicatePath;
};

bool FitsInt(const JsonValue& v) {
    // Unsigned values are tested first, because one beyond the range of long long would turn
    // negative in the conversion below: 18446744073709551615 would become -1 and pass. A number
    // written as 3.0 is no integer here and is refused.
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    long long n = v.get<long long>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// The parser's own text without its "[json.exception...] " tag.
std::string ParseFault(const JsonValue::parse_error& error) {
    std::string text = error.what();
    size_t tagEnd = text.find("] ");
    return "malformed JSON: " + (tagEnd == std::string::npos ? text : text.substr(tagEnd + 2));
}
}  // namespace

// The base class is built first, so the message is made from the arguments before they are moved
// into the members.
DataError::DataError(std::string file, std::string entry, std::string fault)
    : std::runtime_error(Message(file, entry, fault)),
      file(std::move(file)),
      entry(std::move(entry)),
      fault(std::move(fault)) {}

DataFile DataFile::Load(const std::string& folder, const std::string& fileName) {
    std::string name = DisplayName(folder, fileName);
    std::ifstream in(std::filesystem::path(folder) / fileName, std::ios::binary);
    if (!in) throw DataError(name, "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(std::move(name), text.str());
}

DataFile DataFile::Parse(std::string displayName, const std::string& text) {
    DuplicateFieldFinder finder;
    JsonValue root;
    try {
        root = JsonValue::parse(text, [&finder](int, JsonValue::parse_event_t event, JsonValue& parsed) {
            return finder.OnEvent(event, parsed);
        });
    } catch (const JsonValue::parse_error& error) {
        throw DataError(std::move(displayName), "", ParseFault(error));
    }
    // Checked only after parsing has succeeded, so malformed JSON is reported ahead of a repeated
    // field.
    if (finder.Found())
        throw DataError(std::move(displayName), finder.Path(), "field '" + finder.Field() + "' given twice");
    return DataFile(std::move(displayName), std::move(root));
}

// Holds pointers only: the file and its JSON tree must stay alive and in place for as long as the
// entry is used.
DataEntry::DataEntry(const DataFile& file, const nlohmann::json& value, std::string path)
    : file(&file), value(&value), path(std::move(path)) {}

// Returns a copy whose faults are reported under the name instead of the path. Entries reached
// from it through Field or Items don't take the name over.
DataEntry DataEntry::Named(std::string newName) const {
    DataEntry named = *this;
    named.name = std::move(newName);
    return named;
}

void DataEntry::RefuseUnknownFields(const std::set<std::string>& known) const {
    if (!value->is_object()) Fail("must be an object");
    // Stops at the first unknown field, so one error is reported at a time.
    for (const auto& [field, ignored] : value->items())
        if (!known.count(field)) Fail("unknown field '" + field + "'");
}

// Always throws; the checks in the other methods rely on it not returning.
void DataEntry::Fail(const std::string& fault) const {
    throw DataError(file->Name(), name.empty() ? path : name, fault);
}

void DataEntry::FailField(const std::string& field, const char* expected) const {
    Fail("field '" + field + "' must be " + expected);
}

// Unlike Present, answers false for a value that is no object instead of failing.
bool DataEntry::Has(const std::string& field) const {
    return value->is_object() && value->contains(field);
}

// The reference points into the file's own tree and is not a copy.
const nlohmann::json& DataEntry::Require(const std::string& field) const {
    if (!value->is_object()) Fail("must be an object");
    auto it = value->find(field);
    if (it == value->end()) Fail("missing field '" + field + "'");
    return *it;
}

DataEntry DataEntry::Field(const std::string& field) const {
    return DataEntry(*file, Require(field), path + "/" + PointerStep(field));
}

std::vector<DataEntry> DataEntry::Items() const {
    if (!value->is_array()) Fail("must be a list");
    std::vector<DataEntry> items;
    items.reserve(value->size());
    // Each item's position becomes its path step, so the third item of "/list" is reported as
    // "/list/2".
    for (size_t i = 0; i < value->size(); ++i)
        items.emplace_back(*file, (*value)[i], path + "/" + std::to_string(i));
    return items;
}

std::vector<DataEntry> DataEntry::Items(const std::string& field) const {
    // Checked here first so that the fault names the field in this entry; Items alone would report
    // it under the child's path.
    if (!Require(field).is_array()) FailField(field, "a list");
    return Field(field).Items();
}

std::string DataEntry::String(const std::string& field) const {
    const JsonValue& v = Require(field);
    if (!v.is_string()) FailField(field, "a string");
    return v.get<std::string>();
}

int DataEntry::Int(const std::string& field) const {
    const JsonValue& v = Require(field);
    if (!FitsInt(v)) FailField(field, "a whole number that fits an int");
    return v.get<int>();
}

double DataEntry::Double(const std::string& field) const {
    const JsonValue& v = Require(field);
    // Whole numbers are accepted too, so 3 reads as 3.0, while Int refuses 3.0.
    if (!v.is_number()) FailField(field, "a number");
    return v.get<double>();
}

bool DataEntry::Bool(const std::string& field) const {
    const JsonValue& v = Require(field);
    if (!v.is_boolean()) FailField(field, "true or false");
    return v.get<bool>();
}

// Lets the getters with a fallback use it only when the field is absent. A field that is there but
// null or of the wrong type still fails in the strict getter.
bool DataEntry::Present(const std::string& field) const {
    if (!value->is_object()) Fail("must be an object");
    return value->contains(field);
}

std::string DataEntry::String(const std::string& field, const std::string& fallback) const {
    return Present(field) ? String(field) : fallback;
}

int DataEntry::Int(const std::string& field, int fallback) const {
    return Present(field) ? Int(field) : fallback;
}

double DataEntry::Double(const std::string& field, double fallback) const {
    return Present(field) ? Double(field) : fallback;
}

bool DataEntry::Bool(const std::string& field, bool fallback) const {
    return Present(field) ? Bool(field) : fallback;
}

}  // namespace engine
