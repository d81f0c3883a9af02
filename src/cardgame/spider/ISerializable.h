#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "cardgame/spider/JsonReader.h"

namespace CardGame::Spider {

class Table;

// Everything in the undo log writes itself as JSON and reads itself back against a table, resolving card
// ids and pile numbers there. Readers raise DataFormatError on values the game never writes.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    // As a JSON value of the JSON reader and writer.
    nlohmann::ordered_json Serialize() const;
    void Deserialize(Table& table, const nlohmann::ordered_json& value);

    // The same straight as text, without a JSON tree: the path the saved game takes.
    virtual void WriteJson(std::string& out) const = 0;
    virtual void ReadJson(Table& table, JsonReader& in) = 0;
};

} // namespace CardGame::Spider
