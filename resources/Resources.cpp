#include "resources/Resources.h"

void RegisterVellumResources() {
    AfxRegisterResources(ResourceSet{VellumStrings(), VellumMenus(), VellumAccelerators()});
}
