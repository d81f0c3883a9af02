/*
 * Reveals a string step by step, rewriting the whole text each time with a transparent tail.
 * Waking takes the text's own string as the story and blanks it; Reset swaps the story,
 * StartPlayText runs the coroutine and ShowDirectly jumps to the end. Finishing either way goes
 * through Done, while Reset and CancelPlay stop without calling it.
 */
#include "foundation/ui/UITextTypeWriter.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

// Byte offsets where each character ends; a stray continuation byte counts as a character of its own.
std::vector<size_t> CharacterEnds(const std::string& s) {
    std::vector<size_t> ends;
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A sequence
        // cut short ends at the first byte that is not a continuation.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        size_t j = i + 1;
        while (j < s.size() && j < i + len && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        i = j;
        ends.push_back(i);
    }
    return ends;
}

}  // namespace

void UITextTypeWriter::Awake() {
    txt = GetComponent<engine::Text>();
    if (engine::Text* t = txt.get()) {
        story = t->text();
        t->set_text("");
    }
}

void UITextTypeWriter::Reset(const std::string& text) {
    StopAllCoroutines();
    story = text;
    if (engine::Text* t = txt.get()) t->set_text("");
}

void UITextTypeWriter::StartPlayText() {
    isDone = false;
    StopAllCoroutines();
    StartCoroutine(PlayText());
}

engine::Routine UITextTypeWriter::PlayText() {
    // A copy, so offsets and substrings stay matched even if story changes during a wait.
    const std::string text = story;
    for (size_t end : CharacterEnds(text)) {
        if (engine::Text* t = txt.get()) t->set_text(text.substr(0, end) + kHiddenOpen + text.substr(end) + kHiddenClose);
        co_await engine::WaitForSeconds{m_typeInterval};
    }
    Done();
}

void UITextTypeWriter::ShowDirectly() {
    StopAllCoroutines();
    if (engine::Text* t = txt.get()) t->set_text(story);
    Done();
}

void UITextTypeWriter::CancelPlay() { StopAllCoroutines(); }

void UITextTypeWriter::Done() {
    // Set before the callback, so a callback that starts another play does not have its isDone
    // overwritten.
    isDone = true;
    if (textDoneCallback) textDoneCallback();
}
