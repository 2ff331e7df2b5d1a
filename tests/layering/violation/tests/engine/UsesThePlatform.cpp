// An engine test that reaches into the platform: the layering check must refuse it.
#include "platform/storage/PreferenceStore.h"
