/*
 * Reads JSON with a cursor over the text and writes the same syntax by appending to a string. Open
 * arrays and objects sit on a frame stack: Open pushes a frame, Continue deals with commas and
 * pops the frame at its closing bracket, and the value readers in between only move the cursor. A
 * caller asks NextElement or NextKey before each value and goes on until the answer is false.
 * Refusals go through Fail, which throws, so the code after a check may rely on what it tested.
 * The writers keep no state and leave brackets and commas to their callers.
 */
#include "cardgame/spider/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "cardgame/DataFormatError.h"

namespace CardGame::Spider {

void JsonReader::Fail(const char* what) const
{
    throw DataFormatError(std::string("JSON: ") + what + " at offset " + std::to_string(m_pos));
}

// Skips white space first, through Peek, so it suits the start of a token but not the inside of a
// text.
void JsonReader::Expect(char c)
{
    if (Peek() != c)
        Fail((std::string("expected '") + c + "'").c_str());
    ++m_pos;
}

void JsonReader::Open(char kind)
{
    Expect(kind);
    // Tested before the push, so 64 containers may be open at once and a 65th is refused.
    if (m_frames.size() >= kMaxDepth)
        Fail("nested too deep");
    m_frames.push_back({kind, true});
}

// For `[1,2]` the calls give true before 1 (clearing `first`), true after the comma before 2, and
// false at the bracket, which also pops the frame.
bool JsonReader::Continue(char close)
{
    // The innermost open container must be of the kind asked for: calling NextElement while an
    // object inside the array is still open fails here.
    if (m_frames.empty() || m_frames.back().kind != (close == ']' ? '[' : '{'))
        Fail("no such array or object open");
    const char c = Peek();
    if (c == close) {
        ++m_pos;
        m_frames.pop_back();
        return false;
    }
    if (m_frames.back().first) {
        m_frames.back().first = false;
        return true;
    }
    if (c != ',')
        Fail("expected ',' or a closing bracket");
    // Only the comma is consumed. In `[1,]` the read of the promised value then meets the bracket
    // and fails.
    ++m_pos;
    return true;
}

void JsonReader::BeginArray()
{
    Open('[');
}

bool JsonReader::NextElement()
{
    return Continue(']');
}

void JsonReader::BeginObject()
{
    Open('{');
}

bool JsonReader::NextKey(std::string_view& key)
{
    if (!Continue('}'))
        return false;
    Expect('"');
    // Member names are short and plain: a view into the text, unless they hold escapes.
    std::size_t end = m_pos;
    while (end < m_text.size() && m_text[end] != '"' && m_text[end] != '\\' &&
           static_cast<unsigned char>(m_text[end]) >= 0x20)
        ++end;
    if (end < m_text.size() && m_text[end] == '"') {
        key = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
    } else {
        // Step back onto the opening quote, which ReadString expects, and read the whole name
        // again. Names cut short or holding control characters also come this way and are refused
        // there. The view then points into m_key, which the next such name overwrites.
        --m_pos;
        m_key = ReadString();
        key = m_key;
    }
    Expect(':');
    return true;
}

int JsonReader::ReadInt()
{
    SkipSpace();
    const std::size_t start = m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == '-')
        ++m_pos;
    if (m_pos >= m_text.size() || m_text[m_pos] < '0' || m_text[m_pos] > '9')
        Fail("expected an integer");
    if (m_text[m_pos] == '0' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] >= '0' && m_text[m_pos + 1] <= '9')
        Fail("leading zero");
    while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
        ++m_pos;
    if (m_pos < m_text.size() && (m_text[m_pos] == '.' || m_text[m_pos] == 'e' || m_text[m_pos] == 'E'))
        Fail("expected an integer, found a fraction");
    const bool negative = m_text[start] == '-';
    // At most ten digits plus a sign get through, so the 64-bit sum below cannot overflow.
    // 2147483648 has ten digits, passes here and is caught by the range check.
    if (m_pos - start > (negative ? 11u : 10u))
        Fail("integer out of range");
    int64_t value = 0;
    for (std::size_t i = start + (negative ? 1 : 0); i < m_pos; ++i)
        value = value * 10 + (m_text[i] - '0');
    // Negated while still 64 bits wide, so -2147483648 is accepted although its positive
    // counterpart does not fit an int.
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        Fail("integer out of range");
    return static_cast<int>(value);
}

double JsonReader::ReadDouble()
{
    SkipSpace();
    const std::size_t start = m_pos;
    // Checks the JSON grammar and finds the end of the number first; from_chars alone would also
    // take forms that JSON forbids, such as `inf` or `01`.
    SkipNumber();
    double value = 0;
    auto [p, ec] = std::from_chars(m_text.data() + start, m_text.data() + m_pos, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as the nearest one (zero or subnormal), as other JSON readers
        // do; too large is refused.
        const std::string number(m_text.substr(start, m_pos - start));
        // strtod needs a terminated string, hence the copy. `1e-400` gives a finite value and
        // returns; `1e400` gives infinity and falls through to the failure below, because ec still
        // holds the range error.
        value = std::strtod(number.c_str(), nullptr);
        if (std::isfinite(value))
            return value;
    }
    if (ec != std::errc() || p != m_text.data() + m_pos)
        Fail("number out of range");
    return value;
}

bool JsonReader::ReadBool()
{
    if (Peek() == 't') {
        ReadLiteral("true");
        return true;
    }
    ReadLiteral("false");
    return false;
}

unsigned JsonReader::ReadHex4()
{
    // One bounds check covers all four digits, so the loop can index freely.
    if (m_pos + 4 > m_text.size())
        Fail("short \\u escape");
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = m_text[m_pos++];
        // Most significant digit first: `00e9` ends as 0xE9.
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<unsigned>(c - 'A' + 10);
        else
            Fail("bad \\u escape");
    }
    return v;
}

// Returns the text with its escapes decoded to UTF-8; bytes from 0x80 up are copied unchanged. On
// success the cursor stands just behind the closing quote.
std::string JsonReader::ReadString()
{
    Expect('"');
    std::string s;
    while (true) {
        // Plain characters in one piece.
        std::size_t run = m_pos;
        // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
        // be taken for control characters.
        while (run < m_text.size() && m_text[run] != '"' && m_text[run] != '\\' &&
               static_cast<unsigned char>(m_text[run]) >= 0x20)
            ++run;
        s.append(m_text.data() + m_pos, run - m_pos);
        m_pos = run;
        if (m_pos >= m_text.size())
            Fail("unterminated text");
        // The run above stopped at a quote, a backslash or a control character, so these are the
        // only cases left.
        const char c = m_text[m_pos++];
        if (c == '"')
            return s;
        if (c != '\\')
            Fail("control character in text");
        if (m_pos >= m_text.size())
            Fail("unterminated escape");
        const char e = m_text[m_pos++];
        switch (e) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
            unsigned cp = ReadHex4();
            // Code points above 0xFFFF arrive as two escapes, a high surrogate and then a low one.
            // Either half alone has no valid UTF-8 form and is refused.
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (m_pos + 2 > m_text.size() || m_text[m_pos] != '\\' || m_text[m_pos + 1] != 'u')
                    Fail("lone surrogate");
                m_pos += 2;
                const unsigned low = ReadHex4();
                if (low < 0xDC00 || low > 0xDFFF)
                    Fail("bad surrogate pair");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                Fail("lone surrogate");
            }
            // UTF-8 needs one byte up to 0x7F, two up to 0x7FF, three up to 0xFFFF and four
            // beyond: 0xE9 becomes the bytes C3 A9.
            if (cp < 0x80) {
                s += static_cast<char>(cp);
            } else if (cp < 0x800) {
                s += static_cast<char>(0xC0 | (cp >> 6));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                s += static_cast<char>(0xE0 | (cp >> 12));
                s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                s += static_cast<char>(0xF0 | (cp >> 18));
                s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            }
            break;
        }
        default:
            Fail("bad escape");
        }
    }
}

void JsonReader::ReadLiteral(std::string_view word)
{
    SkipSpace();
    // At the end of the text substr returns a shorter piece, so a cut-off word compares unequal.
    // Just the word's own length is compared: the `x` of `truex` is left for the next call to
    // meet.
    if (m_text.substr(m_pos, word.size()) != word)
        Fail("unexpected word");
    m_pos += word.size();
}

// Moves over one number: an optional minus, digits without a leading zero, then an optional
// fraction and exponent with at least one digit each. `-0.5e3` passes; `.5`, `1.` and `+1` do not.
void JsonReader::SkipNumber()
{
    SkipSpace();
    auto digits = [&] {
        const std::size_t from = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
            ++m_pos;
        return m_pos > from;
    };
    if (m_pos < m_text.size() && m_text[m_pos] == '-')
        ++m_pos;
    const std::size_t first = m_pos;
    if (!digits())
        Fail("expected a value");
    if (m_text[first] == '0' && m_pos - first > 1)
        Fail("leading zero");
    if (m_pos < m_text.size() && m_text[m_pos] == '.') {
        ++m_pos;
        if (!digits())
            Fail("bad number");
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
        ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
            ++m_pos;
        if (!digits())
            Fail("bad number");
    }
}

// Passes over a scalar completely but only enters an array or object, leaving its frame on the
// stack for Skip to work off.
void JsonReader::SkipOne()
{
    switch (Peek()) {
    case '[':
        BeginArray();
        break;
    case '{':
        BeginObject();
        break;
    case '"':
        ReadString();
        break;
    case 't':
        ReadLiteral("true");
        break;
    case 'f':
        ReadLiteral("false");
        break;
    case 'n':
        ReadLiteral("null");
        break;
    default:
        ReadDouble();  // what ReadDouble refuses is no JSON number to skip either
        break;
    }
}

void JsonReader::Skip()
{
    // Iterative, so a deeply nested damaged text cannot exhaust the stack.
    const std::size_t base = m_frames.size();
    SkipOne();
    std::string_view key;
    // Frames above the starting depth belong to the skipped value. Once the depth is back at
    // `base` its last bracket has been consumed; a scalar pushes no frame and never enters the
    // loop.
    while (m_frames.size() > base) {
        const bool more = m_frames.back().kind == '{' ? NextKey(key) : NextElement();
        if (more)
            SkipOne();
    }
}

void JsonReader::End()
{
    if (Peek() != '\0')
        Fail("text after the value");
}

namespace JsonWriter {

void Int(std::string& out, int value)
{
    char buf[16];
    // The longest int, -2147483648, takes 11 characters, so the buffer suffices and ec need not be
    // tested.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, p);
}

void Double(std::string& out, double value)
{
    char buf[32];
    // The shortest round-trip form takes at most 24 characters, as in -2.2250738585072014e-308.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, p);
}

void Bool(std::string& out, bool value)
{
    out += value ? "true" : "false";
}

void String(std::string& out, std::string_view value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    // Room for the quotes and roughly one escape in eight bytes; a text with more escapes simply
    // grows the string further.
    out.reserve(out.size() + value.size() + value.size() / 8 + 2);
    out += '"';
    // Start of the stretch not yet copied. Stretches without escapes are appended in one piece.
    std::size_t from = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(value.data() + from, i - from);
        from = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // Copies what follows the last escape, or the entire text if nothing was escaped.
    out.append(value.data() + from, value.size() - from);
    out += '"';
}

} // namespace JsonWriter

} // namespace CardGame::Spider
