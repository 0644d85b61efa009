#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A fault in a designer file. The message names the file, the entry (a path such as "/entries/3",
// or the entry's own key; nothing for the file as a whole) and what is wrong, for example
// "data/texts.json: entry 'shop.title': empty Russian text".
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string entry, std::string fault);

    const std::string& File() const { return file; }
    const std::string& Entry() const { return entry; }
    const std::string& Fault() const { return fault; }

private:
    std::string file;
    std::string entry;
    std::string fault;
};

class DataFile;

// One value of a designer file together with where it stands, so that every typed read can say
// exactly what is wrong. Reads of a missing field or of a value of the wrong type throw DataError.
// An entry refers to its file: the file must outlive it.
class DataEntry {
public:
    DataEntry(const DataFile& file, const nlohmann::json& value, std::string path);

    // JSON pointer of the value inside its file ("" for the whole file).
    const std::string& Path() const { return path; }
    // The same value, called by a name of the designer's (an entry's key) in later messages.
    DataEntry Named(std::string name) const;

    bool Has(const std::string& field) const;
    DataEntry Field(const std::string& field) const;
    // The elements of this list, or of the list in the field.
    std::vector<DataEntry> Items() const;
    std::vector<DataEntry> Items(const std::string& field) const;

    std::string String(const std::string& field) const;
    int Int(const std::string& field) const;
    double Double(const std::string& field) const;
    bool Bool(const std::string& field) const;
    // An optional field: its value when present, else the fallback.
    std::string String(const std::string& field, const std::string& fallback) const;
    int Int(const std::string& field, int fallback) const;
    double Double(const std::string& field, double fallback) const;
    bool Bool(const std::string& field, bool fallback) const;

    const nlohmann::json& Json() const { return *value; }
    // An object whose fields are all known: a misspelt field would otherwise be passed over in silence.
    void RefuseUnknownFields(const std::set<std::string>& known) const;
    // Throws a DataError about this entry.
    [[noreturn]] void Fail(const std::string& fault) const;

private:
    const nlohmann::json& Require(const std::string& field) const;
    // Whether an optional field is given; an entry that is no object cannot have one.
    bool Present(const std::string& field) const;
    [[noreturn]] void FailField(const std::string& field, const char* expected) const;

    const DataFile* file;
    const nlohmann::json* value;
    std::string path;
    std::string name;
};

// A designer file of the data folder, read and parsed once. Malformed JSON and an object that names
// the same field twice are refused here; the meaning of the fields is the reader's business.
class DataFile {
public:
    // Reads folder/fileName; throws DataError when it cannot be read or parsed.
    static DataFile Load(const std::string& folder, const std::string& fileName);
    // Parses text as if it were the file called displayName.
    static DataFile Parse(std::string displayName, const std::string& text);

    // How messages call the file: the data folder's name and the file's ("data/texts.json").
    const std::string& Name() const { return name; }
    // Entries point into the file, so a temporary file gives none.
    DataEntry Root() const& { return DataEntry(*this, root, ""); }
    DataEntry Root() const&& = delete;

private:
    DataFile(std::string name, nlohmann::json root) : name(std::move(name)), root(std::move(root)) {}

    std::string name;
    nlohmann::json root;
};

}  // namespace engine
