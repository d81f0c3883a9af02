// The pull reader of the saved game against nlohmann: on valid UTF-8 both accept the same texts and read
// the same values; on any text the reader refuses with DataFormatError and reads back what it accepted.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

#include "FuzzSupport.h"
#include "cardgame/DataFormatError.h"
#include "cardgame/spider/JsonReader.h"

using CardGame::DataFormatError;
using CardGame::Spider::JsonReader;
namespace JsonWriter = CardGame::Spider::JsonWriter;
using json = nlohmann::ordered_json;

namespace {

// Deeper than this the reader may refuse what nlohmann takes.
constexpr int kReaderDepth = 64;

// Consumes exactly one value, chosen by its first character, and calls itself for the children. A
// malformed text leaves through the reader's DataFormatError, which ReadWhole catches.
json ReadValue(JsonReader& in)
{
    switch (in.Peek()) {
    case '{': {
        json object = json::object();
        in.BeginObject();
        std::string_view key;
        while (in.NextKey(key)) {
            // The name is copied before the nested read, so it does not depend on what the view
            // refers to once the reader has moved on. A repeated key overwrites the earlier value,
            // as in nlohmann: {"a":1,"a":2} gives {"a":2}.
            std::string name(key);
            object[name] = ReadValue(in);
        }
        return object;
    }
    case '[': {
        json array = json::array();
        in.BeginArray();
        while (in.NextElement())
            array.push_back(ReadValue(in));
        return array;
    }
    case '"':
        return in.ReadString();
    case 't':
    case 'f':
        return in.ReadBool();
    case 'n':
        // The null still has to be consumed, or the reader would stand before it when the caller
        // goes on.
        in.Skip();
        return nullptr;
    // Numbers arrive here, and so does any character that starts no value; refusing those is left
    // to ReadDouble.
    default:
        return in.ReadDouble();
    }
}

// nlohmann keeps integers apart; the reader reads every number as a double.
json AsDoubles(const json& v)
{
    if (v.is_number())
        return v.get<double>();
    // The copy has the same shape as the source, so the two iterators stay in step while each
    // child is replaced.
    json out = v;
    if (v.is_object() || v.is_array()) {
        auto it = out.begin();
        for (auto src = v.begin(); src != v.end(); ++src, ++it)
            *it = AsDoubles(*src);
    }
    return out;
}

// Counts nested containers: 1 gives 0, [] and [1] give 1, [[1]] gives 2.
int Depth(const json& v)
{
    int deepest = 0;
    if (v.is_object() || v.is_array())
        for (const auto& child : v)
            deepest = std::max(deepest, Depth(child));
    return v.is_object() || v.is_array() ? deepest + 1 : 0;
}

// End refuses anything left after the value. The text null yields an optional that holds a JSON
// null, distinct from nullopt for a refusal. Other exception types are not caught and end the run.
std::optional<json> ReadWhole(std::string_view text)
{
    try {
        JsonReader in(text);
        json v = ReadValue(in);
        in.End();
        return v;
    } catch (const DataFormatError&) {
        return std::nullopt;
    }
}

bool SkipsWhole(std::string_view text)
{
    try {
        JsonReader in(text);
        in.Skip();
        in.End();
        return true;
    } catch (const DataFormatError&) {
        return false;
    }
}

std::optional<int> ReadWholeInt(std::string_view text)
{
    try {
        JsonReader in(text);
        const int v = in.ReadInt();
        in.End();
        return v;
    } catch (const DataFormatError&) {
        return std::nullopt;
    }
}

// The writer's text of a value the reader gave.
void Write(std::string& out, const json& v)
{
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            JsonWriter::String(out, it.key());
            out += ':';
            Write(out, it.value());
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i)
                out += ',';
            Write(out, v[i]);
        }
        out += ']';
    } else if (v.is_string()) {
        JsonWriter::String(out, v.get_ref<const std::string&>());
    } else if (v.is_boolean()) {
        JsonWriter::Bool(out, v.get<bool>());
    } else if (v.is_null()) {
        // Must be tested before the last branch, which takes whatever is left as a double.
        out += "null";
    } else {
        JsonWriter::Double(out, v.get<double>());
    }
}

// Wraps the bytes as a JSON string without parsing them; dump throws type_error when they are not
// valid UTF-8.
bool IsUtf8(std::string_view s)
{
    try {
        (void)json(std::string(s)).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<json> mine = ReadWhole(text);
    const bool skips = SkipsWhole(text);
    fuzz::Require(skips == mine.has_value(), "Skip and the typed reads disagree on whether the text is JSON");

    // Runs before the UTF-8 and depth exits below, so the round trip is checked for every accepted
    // text.
    if (mine) {
        std::string written;
        Write(written, *mine);
        const std::optional<json> again = ReadWhole(written);
        fuzz::Require(again && *again == *mine, "what the reader read does not read back the same: " + written);
    }

    if (!IsUtf8(text))
        return 0;  // nlohmann refuses any invalid UTF-8; the reader passes such bytes through
    // The final false makes a refused text come back as a discarded value instead of an exception.
    const json theirs = json::parse(text.begin(), text.end(), nullptr, false);
    if (!theirs.is_discarded() && Depth(theirs) > kReaderDepth)
        return 0;
    // Passes when exactly one of "discarded" and "has a value" holds, that is when both accept or
    // both refuse.
    fuzz::Require(theirs.is_discarded() != mine.has_value(),
                  mine ? "the reader accepts what nlohmann refuses" : "the reader refuses what nlohmann accepts");
    if (mine)
        fuzz::Require(*mine == AsDoubles(theirs), "the reader reads other values than nlohmann");

    // 1.0 is a float to nlohmann, so ReadInt accepting it would fail here.
    if (const std::optional<int> i = ReadWholeInt(text)) {
        fuzz::Require(theirs.is_number_integer() && theirs.get<int64_t>() == *i,
                      "ReadInt reads another integer than nlohmann");
    } else if (theirs.is_number_integer() && theirs.get<int64_t>() >= INT32_MIN &&
               theirs.get<int64_t>() <= INT32_MAX) {
        fuzz::Fail("ReadInt refuses a 32-bit integer nlohmann reads");
    }
    return 0;
}
