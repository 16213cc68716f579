// Marks what the plug-in shows to other modules; everything else in it is hidden.
#pragma once

#define QX_EXPORT __attribute__((visibility("default")))
