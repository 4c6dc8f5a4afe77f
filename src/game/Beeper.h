#pragma once

namespace quorave {

// Every beep of the game goes through here, so tests can count them.
class Beeper
{
public:
    Beeper() = default;
    Beeper(const Beeper &) = delete;
    Beeper &operator=(const Beeper &) = delete;
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The system beep. Asks the window system for its bell and returns at once.
class SystemBeeper final : public Beeper
{
public:
    void beep() override;
};

} // namespace quorave
