#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CardGame::Spider {

// A strict pull reader over JSON text, for the undo log: it reads values in the order the caller expects
// them without building a tree, which keeps resuming a long game fast. Anything that is not JSON, or not
// the value asked for, raises DataFormatError.
//
//   in.BeginArray();
//   while (in.NextElement()) { int v = in.ReadInt(); ... }
class JsonReader {
public:
    // The reader keeps a view of the text: the text must outlive it.
    explicit JsonReader(std::string_view text) : m_text(text) {}
    explicit JsonReader(const char* text) : m_text(text) {}
    explicit JsonReader(std::string&&) = delete;

    void BeginArray();
    // True when another element follows; false (and the array is closed) at "]".
    bool NextElement();
    void BeginObject();
    // Reads the next member name and its ":"; false (and the object is closed) at "}". The view lasts until
    // the next call.
    bool NextKey(std::string_view& key);

    // A 32-bit integer written without fraction or exponent.
    int ReadInt();
    double ReadDouble();
    bool ReadBool();
    std::string ReadString();
    // Skips any value.
    void Skip();
    // The first character of the next value, or '\0' at the end.
    char Peek()
    {
        SkipSpace();
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }
    // Only white space may follow.
    void End();

private:
    static constexpr std::size_t kMaxDepth = 64;

    void SkipSpace()
    {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    [[noreturn]] void Fail(const char* what) const;
    void Expect(char c);
    void Open(char kind);
    bool Continue(char close);
    void ReadLiteral(std::string_view word);
    void SkipOne();
    void SkipNumber();
    unsigned ReadHex4();

    std::string_view m_text;
    std::string m_key;  // a member name that held escapes
    std::size_t m_pos = 0;
    struct Frame {
        char kind;   // '[' or '{'
        bool first;  // no element read yet
    };
    std::vector<Frame> m_frames;
};

// Writers for the same text, compact.
namespace JsonWriter {
void Int(std::string& out, int value);
// The shortest text that reads back as the same double.
void Double(std::string& out, double value);
void Bool(std::string& out, bool value);
void String(std::string& out, std::string_view value);
} // namespace JsonWriter

} // namespace CardGame::Spider
