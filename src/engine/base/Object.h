#pragma once

namespace Engine {

class Object;

/// Tells whether an object is still there, without keeping it.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object* object);
    Lifetime(const Lifetime& other);
    Lifetime& operator=(const Lifetime& other);
    ~Lifetime();

    bool IsAlive() const { return m_State && m_State->isAlive; }

private:
    friend class Object;

    struct State {
        int watchers = 1;
        bool isAlive = true;
    };

    State* m_State = nullptr;
};

/// Anything that a `Ref` can point at, and that can own tweens, routines and listeners.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique among all objects of the process.
    int InstanceId() const { return m_InstanceId; }
    /// How many objects exist now, which shows whether a long run leaks them.
    static int LiveCount();

protected:
    /// Empties every handle to this object ahead of its destructor.
    void Expire() { m_Lifetime.m_State->isAlive = false; }

private:
    friend class Lifetime;

    Lifetime m_Lifetime;
    int m_InstanceId;
};

} // namespace Engine
