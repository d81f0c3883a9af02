/*
 * Bridges the JSON tree type and the text-based WriteJson and ReadJson by passing through a string
 * in both directions.
 */
#include "cardgame/spider/ISerializable.h"

namespace CardGame::Spider {

nlohmann::ordered_json ISerializable::Serialize() const
{
    std::string text;
    WriteJson(text);
    return nlohmann::ordered_json::parse(text);
}

void ISerializable::Deserialize(Table& table, const nlohmann::ordered_json& value)
{
    // Bytes that are not valid UTF-8 become the replacement character; under the default handler
    // dump would throw.
    const std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    JsonReader in(text);
    ReadJson(table, in);
    in.End();
}

} // namespace CardGame::Spider
