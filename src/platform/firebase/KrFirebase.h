#pragma once
// Firebase front. So far only the match kinds of a dynamic link, which the receiver passes on.
class KrFirebase {
public:
    enum class MatchType { None = 0, Weak = 1, Default = 2, Unique = 3 };
};
