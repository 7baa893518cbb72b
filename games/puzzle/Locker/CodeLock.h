#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MiniGames::Locker {

// One digit slot of the code entry.
struct InputCode {
    bool IsEntered = false;
    std::string Text;  // the digit typed; shown once entered
};

// The rules of the code lock: a three-digit code rolls while it falls, and once
// it lands the player types it into the slots; the last slot decides.
class CodeLock {
public:
    enum class Entry { Ignored, Typed, Opened, Wrong };

    explicit CodeLock(int slots = 3) : _inputCodes(static_cast<size_t>(slots)) {}

    // The code starts to fall and roll; typing is refused until it lands.
    void RandomCode();
    // One tick of the roll: a new code from a uniform number in [0, 999].
    void RollTick(int value);
    // The code has landed: the one shown is the one to type.
    void Land();

    // A digit button. Refused while the code rolls and once every slot is filled.
    Entry EntryKey(int val);
    // The next code: slots cleared, then a new fall.
    void NextLevel();
    void ClearInputs();
    // The first slot not yet entered, now marked entered; -1 when all are.
    int EntryCodeIndex();
    bool CheckCode() const { return _curCode == _txtCode; }

    // "D3": three digits with leading zeros.
    static std::string FormatCode(int value);

    const std::string& txtCode() const { return _txtCode; }
    const std::string& curCode() const { return _curCode; }
    const std::vector<InputCode>& inputCodes() const { return _inputCodes; }
    bool handleCode() const { return _handleCode; }
    bool locked = true;  // the lock picture: closed until a right code

private:
    std::vector<InputCode> _inputCodes;
    std::string _txtCode = "000";
    std::string _curCode;
    int _curIndex = 0;
    bool _handleCode = false;
};

}  // namespace MiniGames::Locker
