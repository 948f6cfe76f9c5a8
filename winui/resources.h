// Resource ids of halomark.exe, shared by the resource script and the code.
#pragma once

#define IconResource 1
