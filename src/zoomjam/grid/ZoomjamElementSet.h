#pragma once

#include "core/GameTypes.h"

#include <initializer_list>

namespace Vorn {

/// The mechanics that are on in one level. The objects of a mechanic that is off are left out of the board.
class ZoomjamElementSet {
public:
    ZoomjamElementSet() = default;
    ZoomjamElementSet(std::initializer_list<ZoomjamElement> elements) {
        for (ZoomjamElement element : elements)
            Add(element);
    }

    void Add(ZoomjamElement element) { m_Bits |= Bit(element); }
    void Add(ZoomjamElementSet others) { m_Bits |= others.m_Bits; }
    void Remove(ZoomjamElement element) { m_Bits &= ~Bit(element); }
    void Clear() { m_Bits = 0; }
    bool Contains(ZoomjamElement element) const { return (m_Bits & Bit(element)) != 0; }
    bool operator==(const ZoomjamElementSet&) const = default;

private:
    static unsigned Bit(ZoomjamElement element) { return 1u << static_cast<unsigned>(element); }

    unsigned m_Bits = 0;
};

} // namespace Vorn
