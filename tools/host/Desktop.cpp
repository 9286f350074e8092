#include "tools/host/Desktop.h"

#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
#include <dxgi.h>

namespace
{
HRESULT STDMETHODCALLTYPE sleepForOneFrame (IDXGIOutput*)
{
    Sleep (16);
    return S_OK;
}

/** Wine does not implement IDXGIOutput::WaitForVBlank, without which JUCE never repaints, and hangs when a window
    closes. All outputs share one virtual table, so this mends it for the plug-in's copy of JUCE too.
*/
void supplyVerticalBlank (IDXGIOutput& output)
{
    constexpr int waitForVBlankSlot = 10;
    auto* slot = *reinterpret_cast<void***> (&output) + waitForVBlankSlot;
    DWORD protection = 0;

    if (output.WaitForVBlank() == E_NOTIMPL && VirtualProtect (slot, sizeof (*slot), PAGE_READWRITE, &protection))
    {
        *slot = reinterpret_cast<void*> (&sleepForOneFrame);
        VirtualProtect (slot, sizeof (*slot), protection, &protection);
    }
}

void supplyVerticalBlankUnderWine()
{
    IDXGIFactory* factory = nullptr;
    IDXGIAdapter* adapter = nullptr;
    IDXGIOutput* output = nullptr;

    if (SUCCEEDED (CreateDXGIFactory (IID_PPV_ARGS (&factory))) && SUCCEEDED (factory->EnumAdapters (0, &adapter))
        && SUCCEEDED (adapter->EnumOutputs (0, &output)))
        supplyVerticalBlank (*output);

    for (auto* object : std::initializer_list<IUnknown*> { output, adapter, factory })
        if (object != nullptr)
            object->Release();
}
} // namespace
#elif JUCE_LINUX
#include <X11/Xlib.h>
#endif

void prepareDesktop()
{
#if JUCE_WINDOWS
    supplyVerticalBlankUnderWine();
#elif JUCE_LINUX
    // Without a window manager, JUCE sets properties that do not exist. Left alone, Xlib would end the process for it.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
#endif
}
