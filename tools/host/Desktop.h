#pragma once

/** Lets the process show windows on a desktop that is not a real one: a bare X server, or Wine. */
void prepareDesktop();
