// The parts of UI Automation that JUCE uses and MinGW lacks.
#pragma once
#include_next <uiautomation.h>

constexpr long UIA_IsReadOnlyAttributeId = 40015, UIA_CaretPositionAttributeId = 40038;
enum CaretPosition
{
    CaretPosition_Unknown,
    CaretPosition_EndOfLine,
    CaretPosition_BeginningOfLine
};

// COM callers reach these methods by their place in the vtable, so their order and signatures have
// to stay as they are, behind those inherited from ISelectionProvider.
struct ISelectionProvider2 : ISelectionProvider
{
    virtual HRESULT STDMETHODCALLTYPE get_FirstSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LastSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentSelectedItem (IRawElementProviderSimple**) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemCount (int*) = 0;
};
// Ties the identifier to the type, which __uuidof needs under MinGW.
__CRT_UUID_DECL (ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
