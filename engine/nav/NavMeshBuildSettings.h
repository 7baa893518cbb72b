#pragma once

namespace engine {

// The agent shape and voxel resolution a navigation mesh is built for.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float agentClimb = 0.75f;   // highest step an agent walks up
    float voxelSize = 0.0f;     // 0: a third of the agent radius
    float minRegionArea = 2.0f; // islands smaller than this (square units) are dropped
};

}  // namespace engine
