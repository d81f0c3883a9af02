#pragma once

namespace CardGame {

// A reversible change of a table model. Revert undoes exactly what Apply did, from the state Apply left.
class Operation {
public:
    virtual ~Operation() = default;
    virtual void Apply() = 0;
    virtual void Revert() = 0;
};

} // namespace CardGame
