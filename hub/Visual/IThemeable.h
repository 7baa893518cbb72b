#pragma once

// A receiver of the visual theme that the game controller draws.
class IThemeable {
public:
    virtual ~IThemeable() = default;
    virtual void UpdateTheme(int theme) = 0;
};
