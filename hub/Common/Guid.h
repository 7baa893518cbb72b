#pragma once
#include <string>

// A fresh random identifier in its standard 36-character form (8-4-4-4-12 hex digits).
class Guid {
public:
    static std::string NewGuid();
};
