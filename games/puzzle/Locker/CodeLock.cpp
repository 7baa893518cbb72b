/*
 * Runs the rules of the code lock apart from scene and timing. _handleCode splits a round in two:
 * while it is set, RollTick may rewrite the code and keys are refused; after Land the code stays
 * fixed and EntryKey fills slots until the last one decides.
 */
#include "games/puzzle/Locker/CodeLock.h"

#include <cstdio>

namespace MiniGames::Locker {

std::string CodeLock::FormatCode(int value) {
    char buf[16];
    // 7 becomes "007", so it can match digits typed one by one.
    std::snprintf(buf, sizeof buf, "%03d", value);
    return buf;
}

void CodeLock::RandomCode() { _handleCode = true; }

void CodeLock::RollTick(int value) {
    if (_handleCode) _txtCode = FormatCode(value);
}

void CodeLock::Land() { _handleCode = false; }

CodeLock::Entry CodeLock::EntryKey(int val) {
    if (_handleCode) return Entry::Ignored;
    int slot = EntryCodeIndex();
    if (slot < 0) return Entry::Ignored;
    std::string digit = std::to_string(val);
    _inputCodes[slot].Text = digit;
    _curCode += digit;
    _curIndex += 1;
    if (_curIndex < static_cast<int>(_inputCodes.size())) return Entry::Typed;
    if (CheckCode()) {
        locked = false;
        return Entry::Opened;
    }
    // The slots stay filled, so further keys are ignored until the slots are cleared.
    return Entry::Wrong;
}

void CodeLock::NextLevel() {
    ClearInputs();
    _curCode.clear();
    _curIndex = 0;
    locked = true;
    RandomCode();
}

void CodeLock::ClearInputs() {
    for (auto& s : _inputCodes) {
        s.IsEntered = false;
        s.Text.clear();
    }
}

int CodeLock::EntryCodeIndex() {
    for (size_t i = 0; i < _inputCodes.size(); ++i)
        if (!_inputCodes[i].IsEntered) {
            _inputCodes[i].IsEntered = true;
            return static_cast<int>(i);
        }
    return -1;
}

}  // namespace MiniGames::Locker
