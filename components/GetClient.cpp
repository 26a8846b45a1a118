/*
 * Fetches one entry by its index into the caller's object.
 */
#include "components/GetClient.h"

void GetClient(const TJclSimpleMapi& mapi, TJclMapiClient& client, int index) {
  client = mapi.Client(index);
}
