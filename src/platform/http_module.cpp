// The network module the programs load on their first fetch: the web client on Qt Network.
#include "platform/network_http_client.h"

extern "C" Q_DECL_EXPORT mx::platform::HttpClient* mx_create_http_client() {
  return new mx::platform::NetworkHttpClient();
}
