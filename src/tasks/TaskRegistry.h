#pragma once
// Every task of the game, from the libraries below and this one, in the registry's fixed order. The
// start-up wiring installs it as the task manager's registry factory.
#include <memory>
#include <vector>

class BasicTask;

class TaskRegistry {
public:
    static std::vector<std::shared_ptr<BasicTask>> MakeRegistry();
};
