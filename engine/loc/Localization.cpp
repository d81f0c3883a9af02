/*
 * Keeps a table of texts by key and language name, and decides which language is current.
 * Languages and terms come in through LoadTable or one at a time; lookups turn a name or code into
 * the language's name, then search the table with it. The current language is worked out when
 * first asked for and remembered. SetCurrentLanguage also saves the choice and calls the
 * onLocalize listeners, who then fetch their texts again.
 */
#include "engine/loc/Localization.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/PlayerLoop.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

namespace {
const char* kPrefKey = "Localization.Language";

struct State {
    std::vector<Localization::Language> languages;
    std::map<std::string, std::map<std::string, std::string>> terms;  // key -> language -> text
    std::string current;
    std::string deviceLocale;
    bool deviceLocaleSet = false;
};
State& S() {
    static State s;
    return s;
}
const bool kHooked = (PlayerLoop::onResetForTests().Add([] { Localization::ResetForTests(); }), true);

// The pointer refers into the languages vector, so it holds only until a language is added or the
// state is reset.
const Localization::Language* Find(const std::string& nameOrCode) {
    for (auto& l : S().languages)
        if (l.name == nameOrCode || l.code == nameOrCode) return &l;
    return nullptr;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    // getline yields no cell after a final tab, so the empty last one is added here: "a\t" gives
    // "a" and "".
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}
}  // namespace

void Localization::AddLanguage(const std::string& name, const std::string& code) {
    // A name already offered is skipped, so loading a second table with the same columns adds no
    // duplicates.
    if (!Find(name)) S().languages.push_back({name, code});
}

const std::vector<Localization::Language>& Localization::languages() { return S().languages; }
bool Localization::HasLanguage(const std::string& nameOrCode) { return Find(nameOrCode) != nullptr; }

void Localization::SetTerm(const std::string& key, const std::string& language, const std::string& text) {
    const Language* l = Find(language);
    // Texts are filed under the name even when a code is given, since lookups go by name. An
    // unknown language is kept under the string passed.
    S().terms[key][l ? l->name : language] = text;
}

bool Localization::LoadTable(const std::string& tsv) {
    std::istringstream in(tsv);
    std::string line;
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto header = SplitTabs(line);
    if (header.size() < 2 || header[0] != "Key") return false;
    std::vector<std::string> names;
    for (size_t i = 1; i < header.size(); ++i) {
        std::string h = header[i], code;
        if (auto b = h.find(" ["); b != std::string::npos && h.back() == ']') {
            // For "English [en]", b is 7 and the size 12, so the code is the 2 characters from
            // index 9.
            code = h.substr(b + 2, h.size() - b - 3);
            h = h.substr(0, b);
        }
        AddLanguage(h, code);
        names.push_back(h);
    }
    while (std::getline(in, line)) {
        // Lines may end in CR LF; a CR left on would become part of the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        auto cells = SplitTabs(line);
        // Cell i belongs to names[i - 1]. Cells beyond the header are ignored, and a short row
        // leaves the remaining languages as they were.
        for (size_t i = 1; i < cells.size() && i <= names.size(); ++i) {
            std::string text;
            // "\n" in a cell stands for a line break.
            for (size_t k = 0; k < cells[i].size(); ++k) {
                if (cells[i][k] == '\\' && k + 1 < cells[i].size() && cells[i][k + 1] == 'n') { text += '\n'; ++k; }
                else text += cells[i][k];
            }
            S().terms[cells[0]][names[i - 1]] = text;
        }
    }
    return true;
}

std::string Localization::DeviceLanguage() {
    std::string locale;
    // A locale set for tests replaces the environment, even when it is empty.
    if (S().deviceLocaleSet) locale = S().deviceLocale;
    else
        for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(var); v && *v) { locale = v; break; }
    // Keeps the part before the first separator: "fr_CA.UTF-8" and "fr:en" both give "fr".
    std::string code = locale.substr(0, locale.find_first_of("_.:@-"));
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const Language* l = Find(code)) return l->name;
    return "English";
}

void Localization::SetDeviceLocaleForTests(const std::string& locale) {
    S().deviceLocale = locale;
    S().deviceLocaleSet = true;
}

std::string Localization::CurrentLanguage() {
    State& s = S();
    if (!s.current.empty() && Find(s.current)) return s.current;
    const std::string saved = PlayerPrefs::GetString(kPrefKey, "");
    if (!saved.empty() && Find(saved)) return s.current = saved;
    const std::string device = DeviceLanguage();
    // DeviceLanguage falls back to "English" whether or not it is offered, so its answer is
    // checked too.
    if (Find(device)) return s.current = device;
    return s.languages.empty() ? std::string() : s.current = s.languages.front().name;
}

std::string Localization::CurrentLanguageCode() {
    const Language* l = Find(CurrentLanguage());
    return l ? l->code : std::string();
}

bool Localization::SetCurrentLanguage(const std::string& nameOrCode) {
    const Language* l = Find(nameOrCode);
    if (!l) return false;
    // Compared before current is overwritten; afterwards the names would always match and no
    // listener would be called.
    const bool changed = l->name != CurrentLanguage();
    S().current = l->name;
    // Saved even when unchanged, which turns a language taken from the device into a lasting
    // choice.
    PlayerPrefs::SetString(kPrefKey, l->name);
    if (changed) onLocalize().Invoke();
    return true;
}

bool Localization::TryGetTranslation(const std::string& key, std::string& out, const std::string& language) {
    const Language* l = Find(language.empty() ? CurrentLanguage() : language);
    auto it = S().terms.find(key);
    if (!l || it == S().terms.end()) return false;
    auto t = it->second.find(l->name);
    // An empty text counts as missing, and out is left untouched on failure.
    if (t == it->second.end() || t->second.empty()) return false;
    out = t->second;
    return true;
}

std::string Localization::GetTranslation(const std::string& key, const std::string& language) {
    std::string out;
    TryGetTranslation(key, out, language);
    return out;
}

Delegate<void()>& Localization::onLocalize() {
    static Delegate<void()> d;
    return d;
}

void Localization::ResetForTests() {
    S() = State{};
    onLocalize().Clear();
}

}  // namespace engine
