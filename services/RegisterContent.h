#pragma once

namespace services {

// Registers the services' templates and the start-up entry that brings them up.
void RegisterContent();

}  // namespace services
