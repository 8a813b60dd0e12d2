#include "records/LoginWindow.h"

// Stand-in until the network login window exists: the start-up goes on as if the student had
// skipped the login, so nobody is logged in and no progress record reaches the shared file.
void ShowNetworkLoginWindow() {}
