#pragma once

namespace MiniGames {

// The hearts of a play (the rules of the heart row): hearts are lost from the
// last one towards the first, and losing the last one ends the play.
class HeartRow {
public:
    struct Loss {
        bool lost = false;      // a heart went
        int hiddenIndex = -1;   // the heart to hide (the new count)
        bool gameOver = false;  // that was the last one
    };

    explicit HeartRow(int hearts = 0) : _heartCount(hearts), _size(hearts) {}

    // A finished part: on target (hit) nothing happens, a miss costs a heart.
    Loss UpdateView(bool isChange);
    int Count() const { return _heartCount; }
    int Size() const { return _size; }

private:
    int _heartCount;
    int _size;
};

}  // namespace MiniGames
