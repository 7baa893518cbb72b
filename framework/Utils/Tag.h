/*
 * Holds tag names as C strings; compare them by text, since == on two pointers compares addresses.
 */
#pragma once

// Tag names used by the scenes.
struct Tag {
    static constexpr const char* Player = "Player";
    static constexpr const char* Fruit = "Fruit";
    static constexpr const char* Metaball_liquid = "Metaball_liquid";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Water = "Water";
    static constexpr const char* Bot = "Bot";
};
