#pragma once

/** Makes the process ready to show windows. Returns false if there is no display to show them on. */
bool prepareDesktop();
