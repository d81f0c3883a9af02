#include "cardgame/spider/StepLog.h"

#include <charconv>

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/SpiderOperation.h"
#include "cardgame/spider/UserStep.h"

namespace CardGame::Spider {

std::string StepLog::Write(const Steps& steps)
{
    std::string out;
    out.reserve(steps.size() * 96 + 2);
    out += '[';
    bool first = true;
    for (const auto& step : steps) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"";
        JsonWriter::Int(out, static_cast<int>(step->type()));
        out += "\":";
        step->WriteJson(out);
        out += '}';
    }
    out += ']';
    return out;
}

namespace {

std::shared_ptr<SpiderStep> MakeStep(std::string_view key)
{
    int code = -1;
    const char* end = key.data() + key.size();
    auto [p, ec] = std::from_chars(key.data(), end, code);
    if (key.empty() || ec != std::errc() || p != end)
        throw DataFormatError("undo log: step type is not a number: \"" + std::string(key) + "\"");
    switch (static_cast<SpiderStep::StepType>(code)) {
    case SpiderStep::StepType::UserStep:
        return std::make_shared<UserStep>();
    case SpiderStep::StepType::MagicStep:
        return std::make_shared<MagicStep>();
    case SpiderStep::StepType::ShuffleStep:
        return std::make_shared<ShuffleStep>();
    case SpiderStep::StepType::WinAnimationStep:
        return std::make_shared<WinAnimationStep>();
    default:
        throw DataFormatError("undo log: unknown step type " + std::string(key));
    }
}

} // namespace

StepLog::Steps StepLog::Read(Table& table, const std::string& text)
{
    Steps steps;
    if (text.empty())
        return steps;
    JsonReader in(text);
    std::string_view key;
    in.BeginArray();
    while (in.NextElement()) {
        in.BeginObject();
        while (in.NextKey(key)) {
            auto step = MakeStep(key);
            step->ReadJson(table, in);
            steps.push_back(std::move(step));
        }
    }
    in.End();
    return steps;
}

void StepLog::RevertAllChecked(Steps& steps)
{
    for (auto s = steps.rbegin(); s != steps.rend(); ++s) {
        auto& ops = (*s)->operations;
        for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
            if (auto* so = dynamic_cast<SpiderOperation*>(it->get()))
                so->RevertChecked();
            else
                (*it)->Revert();
        }
    }
}

void StepLog::ReplayAll(Steps& steps)
{
    for (auto& step : steps)
        step->Apply();
}

} // namespace CardGame::Spider
