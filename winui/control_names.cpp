#include "winui/control_names.h"

namespace winui {

namespace {

// The property's atom, added once: a property under a string name would add
// to the atom's count with every window, and the system drops the property,
// not that count, when the window is destroyed.
const wchar_t* nameProperty()
{
    static const ATOM atom = GlobalAddAtomW(L"HalomarkControlName");
    return MAKEINTATOM(atom);
}

}  // namespace

void setControlName(HWND window, const char* name)
{
    SetPropW(window, nameProperty(), const_cast<char*>(name));
}

void setControlNames(std::initializer_list<std::pair<HWND, const char*>> named)
{
    for (const auto& [window, name] : named)
        setControlName(window, name);
}

const char* controlName(HWND window)
{
    return static_cast<const char*>(GetPropW(window, nameProperty()));
}

void setMenuItemName(HMENU menu, UINT id, const char* name)
{
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_DATA;
    item.dwItemData = reinterpret_cast<ULONG_PTR>(name);
    SetMenuItemInfoW(menu, id, FALSE, &item);
}

const char* menuItemName(HMENU menu, int position)
{
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_DATA;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item))
        return nullptr;
    return reinterpret_cast<const char*>(item.dwItemData);
}

}  // namespace winui
