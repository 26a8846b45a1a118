#pragma once
#include "platform/SimpleMapi.h"

// Copies the mail client number `index` of the list into `client`, field by
// field. An index outside the list raises EJclMapiError and leaves `client`
// as it was.
void GetClient(const TJclSimpleMapi& mapi, TJclMapiClient& client, int index);
